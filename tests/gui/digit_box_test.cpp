// The digit boxes that hold an ISDN number or sub-address: one digit more than the box takes,
// typed or pasted, is refused with the key filter's message, on every screen alike.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <functional>

#include "core/forms/form_texts.h"
#include "platform/toolkit.h"
#include "tests/gui/support/gui_fixture.h"
#include "tests/gui/support/number_flow.h"
#include "tests/gui/support/screen_flow.h"

namespace r5 {
namespace {

using test::GuiFixture;

// The message expected from the key filter for every box that is too long.
const char* const kTooLong = "入力した文字が長すぎます。";

// The forwarding entry screen of entry 0, through the common settings and the forwarding screen.
QWidget* OpenDialin(GuiFixture& f) {
    // Each step returns null if a step fails, so the test's single QVERIFY on the window catches a
    // failure anywhere on the way.
    if (!test::Started(f)) return nullptr;
    QWidget* kyotu = test::OpenEntry(f, 3, "frmKanni_Kyotu");
    if (!kyotu || !GuiFixture::Click(*kyotu, "cmdChakTenso")) return nullptr;
    QWidget* tenso = test::Shown("frmKanni_Tenso");
    if (!tenso || !GuiFixture::Click(*tenso, "cmdSetting")) return nullptr;
    return test::Shown("frmKanni_Dialin");
}

// The abbreviated-number entry screen, adding entry 0.
QWidget* OpenTelNumSub(GuiFixture& f) {
    if (!test::Started(f)) return nullptr;
    QWidget* list = test::OpenEntry(f, 5, "frmKanni_TelNum");
    if (!list) return nullptr;
    // Row 0 is selected before cmdAd, so the sub-screen is opened to add entry 0.
    list->findChild<QListWidget*>("UsrList")->setCurrentRow(0);
    if (!GuiFixture::Click(*list, "cmdAd")) return nullptr;
    return test::Shown("frmKanni_TelNumSub");
}

QWidget* OpenAddrList(GuiFixture& f) {
    // Set before start-up, so start-up already sees this number service.
    test::SetNumberService(f, 0);
    if (!test::Started(f)) return nullptr;
    return test::OpenEntry(f, 8, "frmKanni_AddrList");
}

// Passed as int through the test data. Open treats any value other than kDialin and kTelNumSub as
// kAddrList.
enum Screen { kDialin, kTelNumSub, kAddrList };

QWidget* Open(GuiFixture& f, int screen) {
    switch (screen) {
        case kDialin:
            return OpenDialin(f);
        case kTelNumSub:
            return OpenTelNumSub(f);
        default:
            return OpenAddrList(f);
    }
}

// Goes through the clipboard so the box's own paste path is exercised, not setText.
void Paste(QLineEdit* box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    box->paste();
}

}  // namespace

class DigitBoxTest : public QObject {
    Q_OBJECT

  private slots:
    void oneDigitTooManyIsRefusedWithTheMessage_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("limit");
        QTest::newRow("forwarding destination") << int(kDialin) << "txtSakiAdd" << 32;
        QTest::newRow("abbreviated address") << int(kTelNumSub) << "txtYouAddress" << 32;
        QTest::newRow("abbreviated sub-address") << int(kTelNumSub) << "txtYouSubAddress" << 19;
        QTest::newRow("common address") << int(kAddrList) << "txtAddress" << 32;
    }
    // Each row opens its screen in a new fixture and checks the box named by the row against its
    // digit limit, 32 or 19.
    void oneDigitTooManyIsRefusedWithTheMessage() {
        QFETCH(int, screen);
        QFETCH(QString, box);
        QFETCH(int, limit);
        GuiFixture f;
        QWidget* window = Open(f, screen);
        QVERIFY(window);
        auto* edit = window->findChild<QLineEdit*>(box);
        QVERIFY(edit);
        edit->setFocus();
        // The full text is `limit` ones and the longer text is `limit + 1` twos. With a limit of
        // 19, typing 20 ones leaves 19 ones. Pasting 20 twos is refused as a whole: an empty box
        // stays empty, and a full box that is selected keeps its 19 ones.
        const QString full(limit, '1');
        const QString longer(limit + 1, '2');

        const struct {
            const char* name;
            QString before;
            std::function<void()> edit;
            QString after;
        } cases[] = {
            {"typed", "", [&] { QTest::keyClicks(edit, QString(limit + 1, '1')); }, full},
            {"pasted into the empty box", "", [&] { Paste(edit, longer); }, ""},
            {"pasted over a full box", full,
             [&] {
                 edit->selectAll();
                 Paste(edit, longer);
             },
             full},
        };
        for (const auto& c : cases) {
            // Each case starts from its own text with the cursor at the end and no messages
            // recorded, so exactly one message can be counted per edit.
            edit->setText(c.before);
            // The cursor moves to the end without selecting anything, so typed digits are
            // appended.
            edit->end(false);
            f.toolkit.shown.clear();
            c.edit();
            QVERIFY2(edit->text() == c.after, c.name);
            // One refusal gives exactly one message, whether the input was typed or pasted, with
            // the input-error title and OK with an exclamation icon.
            QVERIFY2(f.toolkit.shown.size() == 1 && f.toolkit.shown[0].text == kTooLong, c.name);
            QCOMPARE(f.toolkit.shown[0].title, std::string(kInputErrorTitle));
            QCOMPARE(f.toolkit.shown[0].style, MB_OK | MB_ICONEXCLAMATION);
        }
    }
};

}  // namespace r5

QTEST_MAIN(r5::DigitBoxTest)
#include "digit_box_test.moc"
