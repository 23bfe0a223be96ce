// A paste into an edit box or a text box that brings no text does nothing: the clipboard holding
// nothing at all (as the X clipboard that no program owns on a fresh login, where Qt's own text box
// crashes), only a picture, or an empty text. A paste of text goes in as before, cut to the room the
// box has left; one longer than the whole box is refused.
#include "Support.h"
#include "ui/controls/LineEdit.h"
#include "ui/controls/TextBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTextCursor>

namespace {

enum class Control { LineEdit, TextBox };
enum class Held { Nothing, Picture, EmptyText, Text };

void putOnClipboard(Held held) {
    auto *data = new QMimeData;
    if (held == Held::Picture)
        data->setImageData(QImage(4, 4, QImage::Format_RGB32));
    else if (held == Held::EmptyText)
        data->setText(QString());
    else if (held == Held::Text)
        data->setText(QStringLiteral("ДОМ"));
    QGuiApplication::clipboard()->setMimeData(data);
}

// A window holding one edit box or text box with a text, all of it selected.
struct Box {
    ui::Window form{QStringLiteral("window")};
    QWidget *box;

    explicit Box(Control control) {
        form.setFixedClientSize(300, 200);
        if (control == Control::LineEdit) {
            auto *edit = new ui::LineEdit(form.client(), QStringLiteral("lineEdit"), {10, 10, 200, 32}, {});
            edit->setText(QStringLiteral("кот"));
            edit->selectAll();
            box = edit;
        } else {
            auto *memo = new ui::TextBox(form.client(), QStringLiteral("textBox"), {10, 10, 200, 150}, {});
            memo->setPlainText(QStringLiteral("кот"));
            memo->selectAll();
            box = memo;
        }
        form.showAndActivate();
        if (!QTest::qWaitForWindowActive(&form))
            qFatal("the window did not come");
        box->setFocus();
    }
    QString text() const {
        if (auto *edit = qobject_cast<ui::LineEdit *>(box))
            return edit->text();
        return static_cast<ui::TextBox *>(box)->toPlainText();
    }
    bool allSelected() const {
        if (auto *edit = qobject_cast<ui::LineEdit *>(box))
            return edit->selectedText() == edit->text();
        return static_cast<ui::TextBox *>(box)->textCursor().selectedText() == text();
    }
};

} // namespace

class PasteTest : public QObject {
    Q_OBJECT
    std::unique_ptr<support::Session> session;

private slots:
    void initTestCase() { session = std::make_unique<support::Session>(); }
    void cleanupTestCase() { session.reset(); }

    void aPasteWithoutTextDoesNothing_data() {
        QTest::addColumn<Control>("control");
        QTest::addColumn<Held>("held");
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<QString>("after");
        const QKeyCombination ctrlV(Qt::ControlModifier, Qt::Key_V),
            shiftInsert(Qt::ShiftModifier, Qt::Key_Insert);
        for (Control control : {Control::LineEdit, Control::TextBox}) {
            const char *name = control == Control::LineEdit ? "edit box" : "text box";
            for (QKeyCombination key : {ctrlV, shiftInsert}) {
                const char *keyName = key == ctrlV ? "Ctrl+V" : "Shift+Insert";
                QTest::addRow("%s, %s, nothing on the clipboard", name, keyName)
                    << control << Held::Nothing << key << QStringLiteral("кот");
                QTest::addRow("%s, %s, a picture", name, keyName)
                    << control << Held::Picture << key << QStringLiteral("кот");
                QTest::addRow("%s, %s, an empty text", name, keyName)
                    << control << Held::EmptyText << key << QStringLiteral("кот");
                QTest::addRow("%s, %s, a text goes in", name, keyName)
                    << control << Held::Text << key << QStringLiteral("ДОМ");
            }
        }
    }
    void aPasteWithoutTextDoesNothing() {
        QFETCH(Control, control);
        QFETCH(Held, held);
        QFETCH(QKeyCombination, key);
        QFETCH(QString, after);
        Box box(control);
        putOnClipboard(held);
        QTest::keyClick(box.box, key.key(), key.keyboardModifiers());
        QCOMPARE(box.text(), after);
        if (held != Held::Text)
            QVERIFY2(box.allSelected(), "the selection went");
        QTest::keyClicks(box.box, "!"); // and the box goes on taking keys
        QVERIFY(box.text().endsWith(u'!'));
    }

    // The word list holds its bound at most: a paste longer than the whole box is refused (the list
    // as it was), one that fits is cut to the room left, and a full list takes no more typing, a
    // new line or an input method's word neither; what frees room lets typing go on.
    void aTextBoxHoldsItsBoundAtMost_data() {
        QTest::addColumn<qsizetype>("held");
        QTest::addColumn<qsizetype>("pasted");
        QTest::addColumn<qsizetype>("after");
        const qsizetype most = ui::TextBox::maxCharacters;
        QTest::newRow("1 MB, refused") << qsizetype(3) << qsizetype(1 << 20) << qsizetype(3);
        QTest::newRow("one beyond the box, refused") << qsizetype(0) << most + 1 << qsizetype(0);
        QTest::newRow("the whole box") << qsizetype(0) << most << most;
        QTest::newRow("cut to the room") << most - 10 << qsizetype(100) << most;
        QTest::newRow("a full box takes none") << most << qsizetype(1) << most;
    }
    void aTextBoxHoldsItsBoundAtMost() {
        QFETCH(qsizetype, held);
        QFETCH(qsizetype, pasted);
        QFETCH(qsizetype, after);
        Box box(Control::TextBox);
        auto *memo = static_cast<ui::TextBox *>(box.box);
        const QString before(held, u'к');
        memo->setPlainText(before);
        memo->moveCursor(QTextCursor::End);
        QGuiApplication::clipboard()->setText(QString(pasted, u'Ж'));
        QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box.text().size(), after);
        QVERIFY(box.text().startsWith(before));
        if (after < ui::TextBox::maxCharacters)
            return;
        QTest::keyClicks(memo, "ok");
        QTest::keyClick(memo, Qt::Key_Return);
        QInputMethodEvent composed;
        composed.setCommitString(QStringLiteral("ок"));
        QCoreApplication::sendEvent(memo, &composed);
        QCOMPARE(box.text().size(), after);
        QTest::keyClick(memo, Qt::Key_Backspace);
        QTest::keyClicks(memo, "ok");
        QCOMPARE(box.text().size(), after);
        QVERIFY(box.text().endsWith(u'o'));
    }

    // The program's own lines (the words a child made) go on coming where the list is full: its
    // oldest lines make room, the fewest that do, and the list stays in its bound.
    void aFullListMakesRoomForTheNewestLine() {
        Box box(Control::TextBox);
        auto *memo = static_cast<ui::TextBox *>(box.box);
        QStringList lines;
        for (int i = 0; i < 1024; ++i)
            lines << QStringLiteral("%1").arg(i, 63, 10, QChar(u'0')); // with its line end, 64 each
        memo->setPlainText(lines.join(u'\n'));
        QCOMPARE(box.text().size(), ui::TextBox::maxCharacters - 1);
        memo->addLine(QStringLiteral("МИР"));
        QCOMPARE(memo->lineCount(), 1024);
        QCOMPARE(memo->line(0), lines[1]);
        QCOMPARE(memo->line(1023), QStringLiteral("МИР"));
        memo->addLine(QString(ui::TextBox::maxCharacters * 2, u'Ж'));
        QVERIFY(box.text().size() <= ui::TextBox::maxCharacters);
        QVERIFY(memo->line(memo->lineCount() - 1).startsWith(u'Ж'));
    }
};

QTEST_MAIN(PasteTest)
#include "tst_paste.moc"
