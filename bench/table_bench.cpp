// Repaint costs of the table picture against a plain fill of the same size.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "table/layout.h"
#include "table/tablepainter.h"
#include "window/mainwindow.h"

namespace {

// The picture is allocated once, outside the loop, so the time is that of writing the pixels
// alone.
void Fill(benchmark::State &state) {
    QImage picture(PictureSize, PictureSize, QImage::Format_RGB32);
    for (auto _ : state) {
        picture.fill(Qt::white);
        benchmark::DoNotOptimize(picture.constBits());
    }
}

void DrawTableWithoutSquare(benchmark::State &state) {
    QImage picture;
    for (auto _ : state) {
        DrawTable(picture, -1);
        benchmark::DoNotOptimize(picture.constBits());
    }
}

// Each pass draws another code than the one before, 255 being followed by 0, so no repaint is of
// an unchanged selection. The picture is kept between passes, as DrawTable gets it back with the
// last square in it.
void RunEveryCode(benchmark::State &state, QImage &picture, int &code) {
    for (auto _ : state) {
        DrawTable(picture, code);
        benchmark::DoNotOptimize(picture.constBits());
        code = (code + 1) % 256;
    }
}

void DrawTableEveryCode(benchmark::State &state) {
    QImage picture;
    int code = 0;
    RunEveryCode(state, picture, code);
}

// The same on a screen of twice the pixel density.
void DrawTableEveryCode2x(benchmark::State &state) {
    // Twice the pixels each way with a ratio of 2 keeps the logical size at PictureSize, but there
    // are four times as many pixels to paint.
    QImage picture(2 * PictureSize, 2 * PictureSize, QImage::Format_RGB32);
    picture.setDevicePixelRatio(2);
    int code = 0;
    RunEveryCode(state, picture, code);
}

// The straightforward painter, everything painted anew each time.
void PaintTableOnePass(benchmark::State &state) {
    QImage picture(PictureSize, PictureSize, QImage::Format_RGB32);
    int code = 0;
    for (auto _ : state) {
        QPainter painter(&picture);
        PaintTable(painter, code);
        // Ends the painting before the pixels are looked at; opening and closing the painter is
        // part of the measured time.
        painter.end();
        benchmark::DoNotOptimize(picture.constBits());
        code = (code + 1) % 256;
    }
}

// What a press or an arrow key costs in the window: picture and readouts.
void SelectionPath(benchmark::State &state) {
    TForm1 window;
    int code = 0;
    for (auto _ : state) {
        // Column and row of a table 16 wide: code 75 gives PosX 11 and PosY 4.
        window.Table.PosX = code % 16;
        window.Table.PosY = code / 16;
        window.Table.ShowCode(code, QString::number(code));
        window.Table.ShowPosition();
        code = (code + 1) % 256;
    }
}

// More than one repetition is needed for the library to report a median; with nine it is the fifth
// fastest.
constexpr int Repetitions = 9;

}  // namespace

// The name written here is the one main looks up in the reporter, so renaming a function means
// changing it there too.
BENCHMARK(Fill)->Repetitions(Repetitions);
BENCHMARK(DrawTableWithoutSquare)->Repetitions(Repetitions);
BENCHMARK(DrawTableEveryCode)->Repetitions(Repetitions);
BENCHMARK(DrawTableEveryCode2x)->Repetitions(Repetitions);
BENCHMARK(PaintTableOnePass)->Repetitions(Repetitions);
BENCHMARK(SelectionPath)->Repetitions(Repetitions);

namespace {

// Keeps the median real time of each benchmark for the closing ratio.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            // Single repetitions and the other aggregates, such as the mean, come through here as
            // well and are passed over.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                medians.emplace_back(run.run_name.function_name, run.GetAdjustedRealTime());
            }
        }
    }
    double Median(const std::string &name) const {
        for (const auto &[function, time] : medians) {
            if (function == name) {
                return time;
            }
        }
        // Nothing recorded under that name, as when a filter on the command line left the
        // benchmark out.
        return 0;
    }

private:
    std::vector<std::pair<std::string, double>> medians;
};

}  // namespace

int main(int argc, char **argv) {
    // Has to come before QApplication, which picks its platform plugin when constructed; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double fill = reporter.Median("Fill");
    // Without a time for Fill both ratios are left out, which also avoids dividing by zero.
    if (fill > 0) {
        // About 4 here would mean the cost grows in step with the number of pixels.
        std::printf("repaint_2x_vs_1x=%.2f\n", reporter.Median("DrawTableEveryCode2x") /
                                                   reporter.Median("DrawTableEveryCode"));
        std::printf("repaint_vs_fill=%.2f\n", reporter.Median("DrawTableEveryCode") / fill);
    }
    return 0;
}
