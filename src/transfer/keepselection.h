#pragma once

// Keeps what the program copied pasteable after it ends. A selection lives
// only as long as the client that owns it, so when the window closes while
// the program still owns the clipboard, a process of its own takes over the
// clipboard (and the primary selection, where the program owns that too)
// and serves it until another program takes it: on X the program's
// selection helper, on Wayland wl-copy. Waits until it has: on X at most a
// second, on Wayland as long as wl-copy takes to start, at most ten seconds,
// after which a wl-copy that has not taken over is ended. Where nothing was
// copied, nothing stays behind.
void KeepSelectionsServed();
