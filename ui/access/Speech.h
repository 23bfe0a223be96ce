#pragma once
// Reading aloud, for children who cannot read yet: with it on (the option "--speak"), a program
// speaks, with no screen reader running, everything it tells a screen reader (ui/access/Announce.h: each
// window's task as it opens, every verdict, each move) and what speakOn() gives. It speaks through Qt
// TextToSpeech and Speech Dispatcher in a Russian voice (espeak-ng's, or a better one the system has).
// Speaking never waits: a text is handed to the speech service and the program goes on; a new text
// cuts the one before short. Without the service, a Russian voice, or Qt TextToSpeech in the build,
// nothing is spoken and nothing else changes.
#include <QString>

class QWidget;

namespace ui {

// Takes the option "--speak" out of the arguments; whether it was given.
bool takeSpeakOption(int &argc, char **argv);

void setReadingAloud(bool on);
bool readingAloud();

// When reading aloud, finds the voice now: it takes about a second, which is better spent before the
// first window shows than in a window that does not answer meanwhile.
void prepareSpeech();

// Speaks the text, when reading aloud and a voice is there.
void speak(const QString &text);
// Speaks the text whenever the control is clicked or takes the focus (a crossword's clue on its
// number), when reading aloud.
void speakOn(QWidget *control, const QString &text);

// Whether reading aloud can work here: the build has Qt TextToSpeech, its Speech Dispatcher engine
// is installed, and so is Speech Dispatcher. Quick: it looks for them and asks nothing (asking the
// service for its voices takes a second); a program that then finds no Russian voice speaks nothing.
bool speechAvailable();

} // namespace ui
