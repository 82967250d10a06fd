// iso8859-2-table-selection: keeps serving X selections after the window has
// closed, until another program takes them or the X server goes away. Where
// a clipboard manager runs, it hands the clipboard over to it (the
// freedesktop SAVE_TARGETS convention) and ends once the manager has it.
// Usage: iso8859-2-table-selection SELECTION...
// Standard input holds one text for each SELECTION (UTF-8, each ended by a
// NUL byte). Once it owns them all it writes "owned\n" to standard output
// and closes it; a failure writes nothing and exits 1. A text too big for
// one request goes in pieces, the ICCCM's INCR transfer.
#include <poll.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// A whole repaired text may be copied; past this much, something is wrong.
constexpr size_t MaxInput = size_t(1) << 30;

// Texts above this go by INCR, in pieces of this size: well within any
// server's request length.
constexpr size_t IncrAbove = 256 * 1024;
constexpr size_t IncrPiece = 64 * 1024;

// A requestor that has stopped reading a text in pieces is given up after
// this long, once nothing else is served.
constexpr int IncrPatienceMs = 5000;

// A text being sent in pieces: each piece goes when the requestor has
// deleted the one before; an empty one ends it.
struct Incremental {
    xcb_atom_t type;
    std::string bytes;
    size_t sent = 0;
    bool ended = false;
};

struct Selection {
    xcb_atom_t atom;
    std::string utf8;
};

xcb_atom_t Atom(xcb_connection_t *X, const char *Name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(X, 0, uint16_t(std::strlen(Name)), Name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(X, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// What Qt serves as STRING and TEXT: Latin-1, "?" for what Latin-1 lacks.
std::string Latin1(const std::string &Utf8) {
    std::string latin1;
    for (size_t i = 0; i < Utf8.size();) {
        const unsigned char lead = Utf8[i];
        unsigned point = lead;
        size_t length = 1;
        if (lead >= 0xF0) {
            length = 4;
        } else if (lead >= 0xE0) {
            length = 3;
        } else if (lead >= 0xC0) {
            length = 2;
            point = ((lead & 0x1F) << 6) | (i + 1 < Utf8.size() ? Utf8[i + 1] & 0x3F : 0);
        }
        latin1 += length <= 2 && point <= 0xFF ? char(point) : '?';
        i += length;
    }
    return latin1;
}

struct Atoms {
    explicit Atoms(xcb_connection_t *X)
        : clipboard(Atom(X, "CLIPBOARD")),
          clipboardManager(Atom(X, "CLIPBOARD_MANAGER")),
          saveTargets(Atom(X, "SAVE_TARGETS")),
          multiple(Atom(X, "MULTIPLE")),
          atomPair(Atom(X, "ATOM_PAIR")),
          targets(Atom(X, "TARGETS")),
          timestamp(Atom(X, "TIMESTAMP")),
          utf8String(Atom(X, "UTF8_STRING")),
          textPlain(Atom(X, "text/plain")),
          text(Atom(X, "TEXT")),
          netWmPid(Atom(X, "_NET_WM_PID")),
          saved(Atom(X, "ISO8859_2_TABLE_SAVED")),
          incr(Atom(X, "INCR")) {}
    xcb_atom_t clipboard, clipboardManager, saveTargets, multiple, atomPair, targets, timestamp,
        utf8String, textPlain, text, netWmPid, saved, incr;

    // What a clipboard manager is to keep: the texts, not the meta targets.
    std::vector<xcb_atom_t> Texts() const { return {utf8String, textPlain, XCB_ATOM_STRING, text}; }
};

// One selection's text converted for one requestor.
struct Conversion {
    xcb_connection_t *x;
    const Atoms &atoms;
    xcb_timestamp_t time;
    const std::string &utf8;
    xcb_window_t requestor;
    xcb_atom_t incr;
    // The transfers in pieces under way, by requestor and property.
    std::map<std::pair<xcb_window_t, xcb_atom_t>, Incremental> &pieces;

    // Writes Target into Property of the requestor; false for a target
    // this text does not come in.
    bool Convert(xcb_atom_t Target, xcb_atom_t Property) const {
        if (Target == atoms.targets) {
            std::vector<xcb_atom_t> list{atoms.targets, atoms.multiple, atoms.timestamp};
            for (const xcb_atom_t text : atoms.Texts()) {
                list.push_back(text);
            }
            Put(Property, XCB_ATOM_ATOM, 32, uint32_t(list.size()), list.data());
        } else if (Target == atoms.timestamp) {
            Put(Property, XCB_ATOM_INTEGER, 32, 1, &time);
        } else if (Target == atoms.utf8String || Target == atoms.textPlain) {
            PutText(Property, Target, utf8);
        } else if (Target == XCB_ATOM_STRING || Target == atoms.text) {
            PutText(Property, XCB_ATOM_STRING, Latin1(utf8));
        } else {
            return false;
        }
        return true;
    }

    // ICCCM's MULTIPLE: Property lists target and property pairs; each
    // converted, and a pair that failed gets None for its property.
    bool Multiple(xcb_atom_t Property) const {
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(
                x, xcb_get_property(x, 0, requestor, Property, atoms.atomPair, 0, 1024), nullptr),
            &std::free);
        if (!reply || reply->format != 32 || reply->type != atoms.atomPair) {
            return false;
        }
        const auto *pairs = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
        std::vector<xcb_atom_t> answered(pairs, pairs + (reply->value_len & ~1U));
        for (size_t i = 0; i < answered.size(); i += 2) {
            if (answered[i] == atoms.multiple || answered[i + 1] == XCB_ATOM_NONE ||
                !Convert(answered[i], answered[i + 1])) {
                answered[i + 1] = XCB_ATOM_NONE;
            }
        }
        Put(Property, atoms.atomPair, 32, uint32_t(answered.size()), answered.data());
        return true;
    }

    // A text whole, or the start of its transfer in pieces: the requestor
    // is watched for deleting each.
    void PutText(xcb_atom_t Property, xcb_atom_t Type, const std::string &Bytes) const {
        if (Bytes.size() <= IncrAbove) {
            Put(Property, Type, 8, uint32_t(Bytes.size()), Bytes.data());
            return;
        }
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(x, requestor, XCB_CW_EVENT_MASK, &mask);
        const auto size = uint32_t(Bytes.size());
        Put(Property, incr, 32, 1, &size);
        pieces[{requestor, Property}] = Incremental{Type, Bytes};
    }

    void Put(xcb_atom_t Property, xcb_atom_t Type, uint8_t Format, uint32_t Length,
             const void *Data) const {
        xcb_change_property(x, XCB_PROP_MODE_REPLACE, requestor, Property, Type, Format, Length,
                            Data);
    }
};

// Asks the clipboard manager, where one runs, to save the clipboard's texts;
// its answer comes as a SelectionNotify. False when there is none.
bool AskManagerToSave(xcb_connection_t *X, xcb_window_t Window, const Atoms &Atoms,
                      xcb_timestamp_t Time) {
    std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> manager(
        xcb_get_selection_owner_reply(X, xcb_get_selection_owner(X, Atoms.clipboardManager),
                                      nullptr),
        &std::free);
    if (!manager || manager->owner == XCB_WINDOW_NONE) {
        return false;
    }
    const std::vector<xcb_atom_t> texts = Atoms.Texts();
    xcb_change_property(X, XCB_PROP_MODE_REPLACE, Window, Atoms.saved, XCB_ATOM_ATOM, 32,
                        uint32_t(texts.size()), texts.data());
    xcb_convert_selection(X, Window, Atoms.clipboardManager, Atoms.saveTargets, Atoms.saved, Time);
    xcb_flush(X);
    return true;
}

// The next event, or null when none came for Ms or the server went away.
xcb_generic_event_t *WaitAtMost(xcb_connection_t *X, int Ms) {
    for (;;) {
        if (xcb_generic_event_t *event = xcb_poll_for_event(X)) {
            return event;
        }
        pollfd wait{xcb_get_file_descriptor(X), POLLIN, 0};
        if (xcb_connection_has_error(X) || poll(&wait, 1, Ms) <= 0) {
            return nullptr;
        }
    }
}

bool ReadTexts(std::vector<Selection> &Selections) {
    std::string input;
    char buffer[65536];
    ssize_t got;
    while ((got = read(0, buffer, sizeof buffer)) > 0) {
        input.append(buffer, size_t(got));
        if (input.size() > MaxInput) {
            return false;
        }
    }
    size_t at = 0;
    for (Selection &selection : Selections) {
        const size_t end = input.find('\0', at);
        if (end == std::string::npos) {
            return false;
        }
        selection.utf8 = input.substr(at, end - at);
        at = end + 1;
    }
    return true;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc < 2) {
        return 2;
    }
    xcb_connection_t *x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        return 1;
    }
    std::vector<Selection> selections;
    for (int i = 1; i < argc; ++i) {
        selections.push_back({Atom(x, argv[i]), {}});
    }
    if (!ReadTexts(selections)) {
        return 1;
    }

    const Atoms atoms(x);
    // An unmapped window to own the selections; it names its process, so
    // that whoever needs to can tell who serves them.
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const xcb_window_t window = xcb_generate_id(x);
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(x, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
    const uint32_t pid = uint32_t(getpid());
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, window, atoms.netWmPid, XCB_ATOM_CARDINAL, 32, 1,
                        &pid);
    const char name[] = "iso8859-2-table selection";
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        sizeof name - 1, name);
    xcb_flush(x);

    // The server's time of that change: the time the selections are taken at.
    xcb_timestamp_t time = XCB_CURRENT_TIME;
    while (xcb_generic_event_t *event = xcb_wait_for_event(x)) {
        const bool property = (event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY;
        if (property) {
            time = reinterpret_cast<xcb_property_notify_event_t *>(event)->time;
        }
        std::free(event);
        if (property) {
            break;
        }
    }
    for (const Selection &selection : selections) {
        xcb_set_selection_owner(x, window, selection.atom, time);
        std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
            xcb_get_selection_owner_reply(x, xcb_get_selection_owner(x, selection.atom), nullptr),
            &std::free);
        if (!owner || owner->owner != window) {
            return 1;
        }
    }
    std::fputs("owned\n", stdout);
    std::fclose(stdout);

    std::map<xcb_atom_t, const Selection *> owned;
    for (const Selection &selection : selections) {
        owned[selection.atom] = &selection;
    }
    const bool handingOver =
        owned.count(atoms.clipboard) != 0 && AskManagerToSave(x, window, atoms, time);
    std::map<std::pair<xcb_window_t, xcb_atom_t>, Incremental> pieces;
    // Serves until the last selection is taken (and what is sent in pieces
    // has gone), the clipboard manager has saved the clipboard, or the
    // server goes away.
    while (!owned.empty() || !pieces.empty()) {
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(
            owned.empty() ? WaitAtMost(x, IncrPatienceMs) : xcb_wait_for_event(x), &std::free);
        if (!event) {
            break;
        }
        const uint8_t type = event->response_type & 0x7F;
        if (type == XCB_PROPERTY_NOTIFY) {
            const auto *change = reinterpret_cast<xcb_property_notify_event_t *>(event.get());
            const auto piece = pieces.find({change->window, change->atom});
            if (change->state != XCB_PROPERTY_DELETE || piece == pieces.end()) {
                continue;
            }
            Incremental &sending = piece->second;
            if (sending.ended) {
                pieces.erase(piece);
                continue;
            }
            const size_t length = std::min(IncrPiece, sending.bytes.size() - sending.sent);
            xcb_change_property(x, XCB_PROP_MODE_REPLACE, change->window, change->atom,
                                sending.type, 8, uint32_t(length),
                                sending.bytes.data() + sending.sent);
            sending.sent += length;
            sending.ended = length == 0;
            xcb_flush(x);
            continue;
        }
        if (type == XCB_SELECTION_CLEAR) {
            owned.erase(reinterpret_cast<xcb_selection_clear_event_t *>(event.get())->selection);
            continue;
        }
        if (type == XCB_SELECTION_NOTIFY && handingOver) {
            const auto *notify = reinterpret_cast<xcb_selection_notify_event_t *>(event.get());
            if (notify->selection == atoms.clipboardManager && notify->property != XCB_ATOM_NONE) {
                // The manager keeps the clipboard now; the primary selection
                // goes with this process, as it does with any program's end.
                break;
            }
            continue;
        }
        if (type != XCB_SELECTION_REQUEST) {
            continue;
        }
        const auto *request = reinterpret_cast<xcb_selection_request_event_t *>(event.get());
        // Clients older than ICCCM 2 name no property: the target stands in.
        const xcb_atom_t into =
            request->property != XCB_ATOM_NONE ? request->property : request->target;
        const auto found = owned.find(request->selection);
        xcb_atom_t answered = XCB_ATOM_NONE;
        if (found != owned.end() && (request->time == XCB_CURRENT_TIME || request->time >= time)) {
            const Conversion conversion{
                x, atoms, time, found->second->utf8, request->requestor, atoms.incr, pieces};
            if (request->target == atoms.multiple) {
                answered = conversion.Multiple(into) ? into : xcb_atom_t(XCB_ATOM_NONE);
            } else if (conversion.Convert(request->target, into)) {
                answered = into;
            }
        }
        xcb_selection_notify_event_t notify{};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = request->time;
        notify.requestor = request->requestor;
        notify.selection = request->selection;
        notify.target = request->target;
        notify.property = answered;
        xcb_send_event(x, 0, request->requestor, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char *>(&notify));
        xcb_flush(x);
    }
    xcb_disconnect(x);
    return 0;
}
