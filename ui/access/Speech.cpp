#include "ui/access/Speech.h"

#include "ui/platform/Scale.h"

#include <QEvent>
#include <QLocale>
#include <QObject>
#include <QStandardPaths>
#include <QWidget>

#ifdef UI_HAVE_SPEECH
#include <QTextToSpeech>
#endif

namespace ui {

namespace {

bool on = false;

#ifdef UI_HAVE_SPEECH
// The voice: made on first use, Russian, or none where the service or a Russian voice is missing.
// Making it waits for the service's list of voices (about a second with espeak-ng's): it is made
// before the program's first window shows (prepareSpeech), so that no window the child sees waits
// for it, and never again.
QTextToSpeech *voice() {
    static QTextToSpeech *const made = []() -> QTextToSpeech * {
        if (!QTextToSpeech::availableEngines().contains(QStringLiteral("speechd")))
            return nullptr;
        auto *tts = new QTextToSpeech(QStringLiteral("speechd"));
        if (tts->state() == QTextToSpeech::Error) {
            delete tts;
            return nullptr;
        }
        for (const QLocale &l : tts->availableLocales()) {
            if (l.language() == QLocale::Russian) {
                tts->setLocale(l);
                return tts;
            }
        }
        delete tts;
        return nullptr;
    }();
    return made;
}
#endif

// Speaks its text when its control is clicked or takes the focus.
class SpokenOn : public QObject {
public:
    SpokenOn(QWidget *control, const QString &text) : QObject(control), text_(text) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::FocusIn)
            speak(text_);
        return false;
    }

private:
    QString text_;
};

} // namespace

bool takeSpeakOption(int &argc, char **argv) {
    return takeOption(argc, argv, "--speak");
}

void setReadingAloud(bool speaking) {
    on = speaking;
}

bool readingAloud() {
    return on;
}

void speak(const QString &text) {
    if (!on || text.isEmpty())
        return;
#ifdef UI_HAVE_SPEECH
    if (QTextToSpeech *v = voice())
        v->say(text);
#endif
}

void prepareSpeech() {
#ifdef UI_HAVE_SPEECH
    if (on)
        voice();
#endif
}

void speakOn(QWidget *control, const QString &text) {
    new SpokenOn(control, text);
}

bool speechAvailable() {
#ifdef UI_HAVE_SPEECH
    return QTextToSpeech::availableEngines().contains(QStringLiteral("speechd")) &&
           !QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher")).isEmpty();
#else
    return false;
#endif
}

} // namespace ui
