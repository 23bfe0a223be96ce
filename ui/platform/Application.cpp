#include "ui/platform/Application.h"

#include "ui/access/Accessible.h"
#include "ui/access/Contrast.h"
#include "ui/access/FocusMark.h"
#include "ui/access/Speech.h"
#include "ui/controls/Window.h"
#include "ui/look/Colors.h"
#include "ui/look/Fonts.h"
#include "ui/platform/DesktopScale.h"
#include "ui/platform/Pixels.h"
#include "ui/platform/Platform.h"
#include "ui/platform/Scale.h"
#include "ui/platform/SingleInstance.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QLibraryInfo>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTranslator>

#include <cstdlib>

#include <algorithm>

namespace ui {

namespace {
Window *firstWindow = nullptr;
std::function<void()> quitHandler;

// The chevron of a menu bar's button for the items it has no room for, drawn where it is shown: the
// style's own is a raster picture, and reading one loads every image format plugin installed, at the
// making of each menu bar.
class Chevron : public QIconEngine {
public:
    explicit Chevron(bool across) : across_(across) {}
    void paint(QPainter *p, const QRect &rect, QIcon::Mode mode, QIcon::State) override {
        const QColor ink = QApplication::palette().color(
            mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active, QPalette::ButtonText);
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(ink, std::max(1.0, rect.height() / 10.0)));
        p->translate(rect.center());
        if (!across_)
            p->rotate(90);
        const qreal s = std::min(rect.width(), rect.height()) / 5.0;
        for (qreal x : {-s, 0.5 * s})
            p->drawPolyline(QPolygonF({QPointF(x, -s), QPointF(x + s, 0), QPointF(x, s)}));
        p->restore();
    }
    QIconEngine *clone() const override { return new Chevron(across_); }

private:
    bool across_;
};

// Fusion, with narrow button margins: the programs' captions are sized for buttons whose text
// may come almost to their edges. A menu bar's margins and the room around its
// items grow and shrink with the window scale, as its letters do.
class NarrowStyle : public QProxyStyle {
public:
    NarrowStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override {
        switch (metric) {
        case PM_ButtonMargin:
            return 2;
        case PM_MenuBarItemSpacing:
        case PM_MenuBarHMargin:
        case PM_MenuBarVMargin:
            return toWindow(QProxyStyle::pixelMetric(metric, option, widget));
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contents,
                           const QWidget *widget) const override {
        const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        if (type != CT_MenuBarItem)
            return size;
        return contents + toWindow(size - contents);
    }
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option,
                       const QWidget *widget) const override {
        if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
            return QIcon(new Chevron(icon == SP_ToolBarHorizontalExtensionButton));
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};
} // namespace

void initialise() {
    // Qt's own texts in Russian (qt6-translations-l10n), where they are installed: what Qt itself
    // shows or tells a screen reader (the names of its accessible actions, a text box's menu).
    static QTranslator *const qtTexts = [] {
        auto *t = new QTranslator(qApp);
        if (t->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(t);
        return t;
    }();
    (void)qtTexts;
    installAccessibility();
    installFocusMark();
    QApplication::setStyle(new NarrowStyle);
    QPalette p = QApplication::style()->standardPalette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, buttonFace);
        p.setColor(group, QPalette::Button, buttonFace);
        p.setColor(group, QPalette::Base, boxGround);
        p.setColor(group, QPalette::WindowText, textColour);
        p.setColor(group, QPalette::ButtonText, textColour);
        p.setColor(group, QPalette::Text, textColour);
        p.setColor(group, QPalette::ToolTipBase, paleYellow);
        p.setColor(group, QPalette::ToolTipText, textColour);
    }
    if (highContrast()) {
        // The chosen text of an edit box and a lit menu item: white on navy.
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            p.setColor(group, QPalette::Highlight, darkBlue);
            p.setColor(group, QPalette::HighlightedText, white);
        }
    }
    p.setColor(QPalette::Disabled, QPalette::Window, buttonFace);
    p.setColor(QPalette::Disabled, QPalette::Button, buttonFace);
    p.setColor(QPalette::Disabled, QPalette::Base, boxGround);
    QApplication::setPalette(p);
    QApplication::setFont(toQFont({}));
}

Application::Application(int &argc, char **argv, QSize largestWindow, const QString &appId)
    : startup_(startupPlatformData()),
      app_((choosePlatform(), requireDesktop(argc, argv),
            ignoreUnusableDesktopScale(argc > 0 ? argv[0] : nullptr),
            setReadingAloud(takeSpeakOption(argc, argv)), connectFitted(argc, argv, largestWindow))) {
    if (!appId.isEmpty() && !becomeOnlyCopy(appId, startup_)) {
        app_.reset();
        std::exit(0);
    }
    QApplication::setQuitOnLastWindowClosed(false);
    initialise();
}

Application::~Application() = default;

int Application::run() {
    prepareSpeech();
    if (firstWindow)
        firstWindow->showAndActivate();
    return QApplication::exec();
}

Window *Application::mainWindow() {
    return firstWindow;
}

void Application::registerWindow(Window *form) {
    if (!firstWindow)
        firstWindow = form;
}

void Application::unregisterWindow(Window *form) {
    if (firstWindow == form)
        firstWindow = nullptr;
}

void Application::quit() {
    if (quitHandler)
        quitHandler();
    else
        QCoreApplication::quit();
}

void Application::setQuitHandler(std::function<void()> handler) {
    quitHandler = std::move(handler);
}

} // namespace ui
