// The program on a real accessibility bus, read with libatspi as a screen
// reader reads it: the tree it shows and the events it sends.
#include <atspi/atspi.h>

#include <QtTest>

#include "a11ysession.h"

namespace {

// Takes ownership of a string libatspi allocated: the text is copied, then freed with GLib's own
// function. The queries below pass no error pointer, so a failed one gives a null string, which
// ends up here as an empty text.
QString Take(gchar *Text) {
    const QString text = QString::fromUtf8(Text);
    g_free(Text);
    return text;
}

QString Name(AtspiAccessible *Object) {
    return Take(atspi_accessible_get_name(Object, nullptr));
}

QString Description(AtspiAccessible *Object) {
    return Take(atspi_accessible_get_description(Object, nullptr));
}

QString Role(AtspiAccessible *Object) {
    return Take(atspi_accessible_get_role_name(Object, nullptr));
}

// The state set is fetched anew on each call and handed over with a reference, which has to be
// dropped once the answer is read.
bool HasState(AtspiAccessible *Object, AtspiStateType State) {
    AtspiStateSet *states = atspi_accessible_get_state_set(Object);
    const bool has = atspi_state_set_contains(states, State);
    g_object_unref(states);
    return has;
}

// An owned reference to an accessible object.
using Object = std::unique_ptr<AtspiAccessible, decltype(&g_object_unref)>;
// Takes over the caller's reference without adding one, so pass only what libatspi hands out as
// owned. Null is fine: the deleter is not run for it.
Object Own(AtspiAccessible *Accessible) {
    return {Accessible, &g_object_unref};
}

// Parent is only borrowed. The child carries its own reference, so a temporary parent may go as
// soon as this returns, as in the nested calls in Table().
Object Child(AtspiAccessible *Parent, int Index) {
    return Own(atspi_accessible_get_child_at_index(Parent, Index, nullptr));
}

// "role: name" of Object and, indented, of its children; a table's cells are
// only counted.
void Outline(AtspiAccessible *Object, int Depth, QStringList &Lines) {
    const int count = atspi_accessible_get_child_count(Object, nullptr);
    const bool table = atspi_accessible_get_role(Object, nullptr) == ATSPI_ROLE_TABLE;
    // Depth 2 gives four spaces, so the table reads "    table: ISO 8859-2 character table (256
    // cells)".
    Lines << QString(Depth * 2, QLatin1Char(' ')) + Role(Object) + QStringLiteral(": ") +
                 Name(Object) + (table ? QStringLiteral(" (%1 cells)").arg(count) : QString());
    if (!table) {
        for (int i = 0; i < count; ++i) {
            // The temporary child lives until the end of this statement, so its pointer stays
            // valid through the whole recursion.
            Outline(Child(Object, i).get(), Depth + 1, Lines);
        }
    }
}

// Every event the program sends while it lives, as "type source detail1".
class EventLog {
public:
    EventLog() {
        // The listener keeps this object's address for Received(), so the log must stay where it
        // was created; the fixture holds it by pointer.
        listener = atspi_event_listener_new(&EventLog::Received, this, nullptr);
        for (const char *type : {"object:", "focus:", "window:"}) {
            atspi_event_listener_register(listener, type, nullptr);
        }
        // The program sends only what some client listens to; it hears of
        // new listeners from the registry.
        QTest::qWait(1000);
    }
    // Deregisters the same three types before releasing the listener, so that no later event
    // reaches Received() with a dead Self.
    ~EventLog() {
        for (const char *type : {"object:", "focus:", "window:"}) {
            atspi_event_listener_deregister(listener, type, nullptr);
        }
        g_object_unref(listener);
    }

    QStringList lines;

private:
    // Static because libatspi calls a plain C function; Self is the pointer given to
    // atspi_event_listener_new(). Each event becomes one line, such as
    // "object:state-changed:selected table cell: ˘ 162 1", where the last number is detail1: for a
    // state, 1 when gained and 0 when lost.
    static void Received(AtspiEvent *Event, void *Self) {
        static_cast<EventLog *>(Self)->lines
            << QStringLiteral("%1 %2: %3 %4")
                   .arg(QString::fromUtf8(Event->type), Role(Event->source), Name(Event->source))
                   .arg(Event->detail1);
        // The callback owns the event. It is freed last, since the line above still reads its type
        // and source.
        g_boxed_free(ATSPI_TYPE_EVENT, Event);
    }

    AtspiEventListener *listener;
};

// What Actual lacks of Expected and has beyond it, for a failure message.
QString Difference(QStringList Actual, const QStringList &Expected) {
    // Each expected line strikes out one equal line of Actual, which is a copy for that purpose.
    // Repeats therefore count: a, a, b against a, c gives missing c and extra a, b.
    QStringList missing;
    for (const QString &line : Expected) {
        if (!Actual.removeOne(line)) {
            missing << line;
        }
    }
    return QStringLiteral("missing: [%1]; extra: [%2]")
        .arg(missing.join(QStringLiteral("; ")), Actual.join(QStringLiteral("; ")));
}

}  // namespace

class TestAtSpi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void theTreeNamesEachThingOnce();
    void cellsAreTheTablesCells();
    void oneArrowSendsOneEventPerChange();
    void aKeyThatChangesNothingSendsNothing_data();
    void aKeyThatChangesNothingSendsNothing();

private:
    // Selects Code through the entry box and waits until the program said so.
    void Select(int Code);
    // The pointer is borrowed; callers must not release it.
    AtspiAccessible *Table();

    std::unique_ptr<A11ySession> session;
    Object app{nullptr, &g_object_unref};
    // Listens all along, as a screen reader does.
    std::unique_ptr<EventLog> log;
};

void TestAtSpi::initTestCase() {
    session = std::make_unique<A11ySession>();
    const QString started = session->Start();
    QVERIFY2(started.isEmpty(), qPrintable(started));
    // libatspi finds the accessibility bus through this process's session.
    const QProcessEnvironment environment = session->Environment();
    for (const QString &key : environment.keys()) {
        qputenv(key.toLocal8Bit(), environment.value(key).toLocal8Bit());
    }
    const QString shown = session->StartProgram(true);
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
    // Zero means a first, successful initialisation. It has to follow the environment set above,
    // which decides the bus it connects to.
    QCOMPARE(atspi_init(), 0);
    QVERIFY2(WaitFor([&] {
                 Object desktop = Own(atspi_get_desktop(0));
                 for (int i = 0; i < atspi_accessible_get_child_count(desktop.get(), nullptr);
                      ++i) {
                     // An application can leave the bus between the count and this call, so the
                     // child may be null.
                     Object candidate = Child(desktop.get(), i);
                     if (candidate && Name(candidate.get()) == QLatin1String("iso8859-2-table")) {
                         app = std::move(candidate);
                         return true;
                     }
                 }
                 return false;
             }),
             "the program is not on the accessibility bus");
    // Read afresh every time: the test looks for changes.
    atspi_accessible_set_cache_mask(app.get(), ATSPI_CACHE_NONE);
    log = std::make_unique<EventLog>();
}

// Takes things down in the reverse order of their setup: the listener and the application
// reference need libatspi, and libatspi needs the bus that the session provides.
void TestAtSpi::cleanupTestCase() {
    log.reset();
    app.reset();
    atspi_exit();
    session.reset();
}

AtspiAccessible *TestAtSpi::Table() {
    // The first child of the application is the window, and the window's first child is the table.
    // Looked up on the first call only, so app must be set by then.
    static Object table = Child(Child(app.get(), 0).get(), 0);
    return table.get();
}

void TestAtSpi::Select(int Code) {
    // Empties the entry box first, or the digits would be added to the previous number.
    session->XDoTool({"key", "ctrl+a", "BackSpace"});
    session->XDoTool({"type", QString::number(Code)});
    // The commas on both sides keep part of a number from matching: ", decimal 16," is not found
    // in a description with ", decimal 161,".
    const QString wanted = QStringLiteral(", decimal %1,").arg(Code);
    QVERIFY2(WaitFor([&] { return Description(Table()).contains(wanted); }),
             qPrintable(Description(Table())));
    // Let the events of the selection pass.
    QTest::qWait(500);
    // From here on the log holds only what the test's next step causes.
    log->lines.clear();
}

void TestAtSpi::theTreeNamesEachThingOnce() {
    QStringList lines;
    Outline(app.get(), 0, lines);
    const QStringList expected = {
        "application: iso8859-2-table",
        "  filler: ISO 8859-2 table",
        "    table: ISO 8859-2 character table (256 cells)",
        "    panel: Current position",
        "      label: Position: x: 0  y: 0",
        "    panel: Number in ISO 8859-2 table",
        "      label: Decimal",
        "      label: Hexadecimal",
        "      label: Octal",
        "      label: Binary",
        "    text: Number of character",
        "    push button: Close",
        "    push button: Print table",
        "    push button: Copy char to Clipboard",
    };
    QCOMPARE(lines, expected);
    // Holds only while nothing has been selected, so this test has to stay ahead of those that
    // call Select(); QtTest runs the slots in the order they are declared.
    QCOMPARE(Description(Table()), QStringLiteral("No character selected"));
}

void TestAtSpi::cellsAreTheTablesCells() {
    AtspiTable *table = atspi_accessible_get_table_iface(Table());
    QVERIFY(table != nullptr);
    QCOMPARE(atspi_table_get_n_rows(table, nullptr), 16);
    QCOMPARE(atspi_table_get_n_columns(table, nullptr), 16);
    // Row 10, column 1, both counted from zero: 10 * 16 + 1 = 161, or hexadecimal A1.
    Object cell = Own(atspi_table_get_accessible_at(table, 10, 1, nullptr));
    g_object_unref(table);
    QCOMPARE(Role(cell.get()), QStringLiteral("table cell"));
    QCOMPARE(Name(cell.get()), QString::fromUtf8("Ą 161"));
    QCOMPARE(Description(cell.get()),
             QStringLiteral("hexadecimal A1, U+0104 LATIN CAPITAL LETTER A WITH OGONEK"));
    QVERIFY(!HasState(cell.get(), ATSPI_STATE_SELECTED));
    Select(161);
    QVERIFY(HasState(cell.get(), ATSPI_STATE_SELECTED));
    // The cells are the table's children in code order, so index 160 is the left neighbour of the
    // selected cell.
    QVERIFY(!HasState(Child(Table(), 160).get(), ATSPI_STATE_SELECTED));
    // Where it is on the screen: a press there picks it.
    AtspiComponent *component = atspi_accessible_get_component_iface(Child(Table(), 65).get());
    AtspiRect *zone = atspi_component_get_extents(component, ATSPI_COORD_TYPE_SCREEN, nullptr);
    g_object_unref(component);
    // Presses the middle of the cell. Code 65 differs from the 161 selected above, so the
    // description can only match after the press has taken effect.
    session->XDoTool({"mousemove", QString::number(zone->x + zone->width / 2),
                      QString::number(zone->y + zone->height / 2), "click", "1"});
    g_free(zone);
    QVERIFY(
        WaitFor([&] { return Description(Table()).startsWith(QLatin1String("A, decimal 65,")); }));
}

void TestAtSpi::oneArrowSendsOneEventPerChange() {
    Select(161);
    session->XDoTool({"key", "Right"});
    QVERIFY2(QTest::qWaitFor([&] {
                 return log->lines.contains(QString::fromUtf8("focus: table cell: ˘ 162 0"));
             }),
             qPrintable(log->lines.join(QLatin1Char('\n'))));
    // The awaited event need not be the last one; the extra second lets late or repeated events
    // arrive and fail the comparison.
    QTest::qWait(1000);
    QStringList events = log->lines;
    // Both lists are sorted because the order of arrival is not part of the test; the number of
    // equal lines still is.
    events.sort();
    // Going from 161 to 162 is one step right: 162 is A2, octal 242 and binary 10100010. It lies
    // in row 10, column 2 from zero, which the position counts from one as x 3, y 11.
    QStringList expected = {
        "object:property-change:accessible-name label: Decimal: 162 0",
        "object:property-change:accessible-name label: Hexadecimal: A2 0",
        "object:property-change:accessible-name label: Octal: 242 0",
        "object:property-change:accessible-name label: Binary: 10100010 0",
        "object:property-change:accessible-name label: Position: x: 3  y: 11 0",
        "object:property-change:accessible-description table: ISO 8859-2 character table 0",
        "object:state-changed:selected table cell: Ą 161 0",
        "object:state-changed:selected table cell: ˘ 162 1",
        // The focus as screen readers follow it; the keyboard's stays put.
        "object:state-changed:focused table cell: Ą 161 0",
        "object:state-changed:focused table cell: ˘ 162 1",
        "focus: table cell: ˘ 162 0",
    };
    expected.sort();
    QVERIFY2(events == expected, qPrintable(Difference(events, expected)));
}

void TestAtSpi::aKeyThatChangesNothingSendsNothing_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("key");
    // Modifier keys alone, then moves off the table's edge: 255 is the last cell, 5 lies in row 0,
    // and 250 = 15 * 16 + 10 lies in row 15, the last.
    QTest::newRow("Shift") << 161 << "shift";
    QTest::newRow("Ctrl") << 161 << "ctrl";
    QTest::newRow("Right on the last code") << 255 << "Right";
    QTest::newRow("Up on the top row") << 5 << "Up";
    QTest::newRow("Down on the bottom row") << 250 << "Down";
}

void TestAtSpi::aKeyThatChangesNothingSendsNothing() {
    QFETCH(int, code);
    QFETCH(QString, key);
    Select(code);
    session->XDoTool({"key", key});
    // There is no event to wait for when none should come, so the test gives a wrong one a fixed
    // time to show up.
    QTest::qWait(1500);
    QCOMPARE(log->lines, QStringList());
}

// This process only needs an event loop, not a window of its own; the program under test is
// started separately by the session.
QTEST_GUILESS_MAIN(TestAtSpi)
#include "tst_atspi.moc"
