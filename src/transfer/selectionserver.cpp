// iso8859-2-table-selection: keeps serving X selections after the window has
// closed, until another program takes them or the X server goes away.
// Usage: iso8859-2-table-selection SELECTION...
// Standard input holds one text for each SELECTION (UTF-8, each ended by a
// NUL byte). Once it owns them all it writes "owned\n" to standard output
// and closes it; a failure writes nothing and exits 1.
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The program copies one character; a text never needs more than this.
constexpr size_t MaxInput = 64 * 1024;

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

    const xcb_atom_t targets = Atom(x, "TARGETS");
    const xcb_atom_t timestampAtom = Atom(x, "TIMESTAMP");
    const xcb_atom_t utf8String = Atom(x, "UTF8_STRING");
    const xcb_atom_t textPlain = Atom(x, "text/plain");
    const xcb_atom_t text = Atom(x, "TEXT");
    const xcb_atom_t netWmPid = Atom(x, "_NET_WM_PID");

    // An unmapped window to own the selections; it names its process, so
    // that whoever needs to can tell who serves them.
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const xcb_window_t window = xcb_generate_id(x);
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(x, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
    const uint32_t pid = uint32_t(getpid());
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, window, netWmPid, XCB_ATOM_CARDINAL, 32, 1, &pid);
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
    // Serves until the last selection is taken, or the server goes away.
    while (!owned.empty()) {
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_wait_for_event(x),
                                                                         &std::free);
        if (!event) {
            break;
        }
        const uint8_t type = event->response_type & 0x7F;
        if (type == XCB_SELECTION_CLEAR) {
            owned.erase(reinterpret_cast<xcb_selection_clear_event_t *>(event.get())->selection);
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
            const std::string &utf8 = found->second->utf8;
            if (request->target == targets) {
                const xcb_atom_t list[] = {targets,    timestampAtom,   textPlain,
                                           utf8String, XCB_ATOM_STRING, text};
                xcb_change_property(x, XCB_PROP_MODE_REPLACE, request->requestor, into,
                                    XCB_ATOM_ATOM, 32, sizeof list / sizeof list[0], list);
                answered = into;
            } else if (request->target == timestampAtom) {
                xcb_change_property(x, XCB_PROP_MODE_REPLACE, request->requestor, into,
                                    XCB_ATOM_INTEGER, 32, 1, &time);
                answered = into;
            } else if (request->target == utf8String || request->target == textPlain) {
                xcb_change_property(x, XCB_PROP_MODE_REPLACE, request->requestor, into,
                                    request->target, 8, uint32_t(utf8.size()), utf8.data());
                answered = into;
            } else if (request->target == XCB_ATOM_STRING || request->target == text) {
                const std::string latin1 = Latin1(utf8);
                xcb_change_property(x, XCB_PROP_MODE_REPLACE, request->requestor, into,
                                    XCB_ATOM_STRING, 8, uint32_t(latin1.size()), latin1.data());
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
