// The round trip to the X server that ends an act on a real display: once the server has answered,
// it has drawn every picture that the act's repaint sent it. Apart from Harness.h, where the Xlib
// names would clash with Qt's.
#include "RoundTrip.h"

#include <QGuiApplication>

#ifdef BENCH_HAVE_X11
#include <X11/Xlib.h>
#endif

namespace bench {

bool onX11() {
#ifdef BENCH_HAVE_X11
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 && x11->display();
#else
    return false;
#endif
}

void roundTrip() {
#ifdef BENCH_HAVE_X11
    if (auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>())
        if (Display *d = x11->display())
            XSync(d, False);
#endif
}

} // namespace bench
