// The abbreviated numbers against the simulated adapter: names added to, changed in and deleted
// from the list, the command of each entry, what a refused command leaves, the names the list
// file could not keep, and "R5.TEL" however the list is closed.
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "core/forms/form_texts.h"
#include "platform/text_codec.h"
#include "platform/toolkit.h"
#include "tests/gui/support/gui_fixture.h"
#include "tests/gui/support/screen_flow.h"
#include "tests/support/temp_dir.h"

namespace r5 {
namespace {

using test::GuiFixture;
using Commands = std::vector<std::string>;

// Message texts compared with what the toolkit recorded as shown.
const char* const kSelectUser = "ユーザを選択して下さい。";
const char* const kComma = "相手の名前に「,」は使えません。";
const char* const kNotSavable = "相手の名前に使えない文字が含まれています。";

// "R5.TEL" as the previous run left it.
void WriteTel(GuiFixture& f, const QStringList& lines) {
    std::string bytes;
    // Each line is converted to CP932 and ends with CRLF, so line i becomes list entry i.
    for (const QString& line : lines) bytes += Utf8ToCp932(line.toStdString()) + "\r\n";
    test::WriteBytes(f.port.winDir / "R5.TEL", bytes);
}

QListWidget* UsrList(QWidget* list) {
    return list->findChild<QListWidget*>("UsrList");
}

// The list's row texts in order. Every row is read from the same list widget.
QStringList Lines(QWidget* list) {
    QStringList lines;
    for (int i = 0; i < UsrList(list)->count(); ++i) lines << UsrList(list)->item(i)->text();
    return lines;
}

QLineEdit* Box(QWidget* screen, const char* name) {
    return screen->findChild<QLineEdit*>(name);
}

// Text as the input method commits it.
void Commit(QLineEdit* box, const QString& text) {
    // Delivers text as an input-method commit rather than as key clicks. The tests use it for text
    // that keyClicks cannot type, such as kanji.
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(box, &commit);
}

// Selects `row` of the list and presses `button`; the entry screen it opened, if any.
QWidget* OpenEntryScreen(QWidget* list, int row, const char* button) {
    UsrList(list)->setCurrentRow(row);
    GuiFixture::Click(*list, button);
    // Null when no entry screen became visible, for example when the button refused an unselected
    // list.
    return test::Shown("frmKanni_TelNumSub");
}

// Replaces a box's text as typed (ASCII).
void Type(QWidget* screen, const char* box, const QString& text) {
    // Clears the box first, so the box holds exactly `text`.
    Box(screen, box)->clear();
    QTest::keyClicks(Box(screen, box), text);
}

// The list value of key `key` ("1" to "10").
std::string Tel(const GuiFixture& f, int key) {
    // Keys run from 1 to 10 and rows from 0 to 9, so key 4 reads row 3.
    return f.core.Tel_Table.Row(key - 1).Value;
}

}  // namespace

class TelNumTest : public QObject {
    Q_OBJECT

  private slots:
    // Without a list file every line shows only its number; an entry the adapter has a number
    // for can be given a name, and the number comes filled in.
    void namesANumberTheAdapterHas() {
        GuiFixture f;  // entry 0: 0311112222, sub-address 55
        QVERIFY(test::Started(f));
        QWidget* list = test::OpenEntry(f, 5, "frmKanni_TelNum");
        QVERIFY(list);
        QVERIFY(!f.Menu().isVisible());
        // Ten rows, each a full-width digit, a bar and the name; with no list file every name is
        // empty.
        QCOMPARE(Lines(list).size(), 10);
        QCOMPARE(Lines(list)[0], QStringLiteral(" ０ | "));
        QCOMPARE(Lines(list)[9], QStringLiteral(" ９ | "));
        // With nothing selected all three buttons are enabled; eachButtonNeedsASelectedEntry shows
        // that pressing them then only reports a missing selection.
        for (const char* button : {"cmdAd", "cmdDel", "cmdModify"}) {
            QVERIFY2(list->findChild<QWidget*>(button)->isEnabled(), button);
        }
        // Selecting an unnamed entry leaves only "add" usable.
        UsrList(list)->setCurrentRow(0);
        QVERIFY(list->findChild<QWidget*>("cmdAd")->isEnabled());
        QVERIFY(!list->findChild<QWidget*>("cmdDel")->isEnabled());
        QVERIFY(!list->findChild<QWidget*>("cmdModify")->isEnabled());

        QWidget* sub = OpenEntryScreen(list, 0, "cmdAd");
        QVERIFY(sub);
        QVERIFY(!list->isVisible());
        // The list's heading label switches to the add mode while the entry screen is open.
        QCOMPARE(list->findChild<QLabel*>("lblTelSubmidasi")->text(), QStringLiteral("追加"));
        QCOMPARE(sub->findChild<QLabel*>("lblFormTitle")->text(),
                 QStringLiteral("短縮・識別番号追加"));
        QCOMPARE(Box(sub, "txtYouAddress")->text(), QStringLiteral("0311112222"));
        QCOMPARE(Box(sub, "txtYouSubAddress")->text(), QStringLiteral("55"));
        // Registration stays disabled until a name is present, even though the number and
        // sub-address came filled in.
        QVERIFY(!sub->findChild<QWidget*>("cmdAdd")->isEnabled());
        Commit(Box(sub, "txtYouName"), QStringLiteral("山田"));
        QVERIFY(sub->findChild<QWidget*>("cmdAdd")->isEnabled());
        QVERIFY(GuiFixture::Click(*sub, "cmdAdd"));

        // One command is sent, with the entry index, the number and "/" plus the sub-address.
        QCOMPARE(f.CommandsSinceStartUp(), Commands{"AT&Z0=0311112222/55"});
        QTRY_VERIFY(!test::Shown("frmKanni_TelNumSub"));
        QVERIFY(list->isVisible());
        QCOMPARE(Lines(list)[0], QStringLiteral(" ０ | 山田"));
        QCOMPARE(UsrList(list)->selectedItems().size(), 0);
        // All ten entries are written: the others keep the adapter's numbers without names.
        QCOMPARE(Tel(f, 1), std::string("山田,0311112222,55"));
        // Entry 1 has no number on the adapter, so its line is three empty fields; entry 3 keeps
        // the adapter's number and sub-address with an empty name.
        QCOMPARE(Tel(f, 2), std::string(",,"));
        QCOMPARE(Tel(f, 4), std::string(",0355556666,7"));
        QCOMPARE(f.core.model.ShortDial_No[0], std::string("0311112222"));
        // A fresh read proves the adapter stored the number, not only the model.
        const std::optional<SettingsModel> back = test::ReadBack(f);
        QVERIFY(back);
        QCOMPARE(back->ShortDial_No[0], std::string("0311112222"));
        QCOMPARE(back->ShortDial_Sub[0], std::string("55"));
        QVERIFY(GuiFixture::Click(*list, "cmdEnd"));
        QTRY_VERIFY(f.Menu().isVisible());
        test::SavedIni(f);
        // The exit writes "R5.TEL" with the new name on entry 0.
        QCOMPARE(test::SavedTel(f).Row(0).Value, std::string("山田,0311112222,55"));
    }

    void registersAnEntry_data() {
        QTest::addColumn<QStringList>("telFile");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("sub");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("value");
        // The command is "AT&Z<entry>=<number>", with "/<sub-address>" only when one is given; the
        // list value is "name,number,sub-address".
        QTest::newRow("add with sub-address") << QStringList{} << 4 << "cmdAd"
                                              << "短縮・識別番号追加"
                                              << "ABC"
                                              << "123"
                                              << "45"
                                              << "AT&Z4=123/45"
                                              << "ABC,123,45";
        QTest::newRow("add without sub-address") << QStringList{} << 4 << "cmdAd"
                                                 << "短縮・識別番号追加"
                                                 << "ABC"
                                                 << "123"
                                                 << ""
                                                 << "AT&Z4=123"
                                                 << "ABC,123,";
        // Nine empty lines plus one, so "Old" lands on entry 9 and that row can be changed.
        QStringList named(9, QString());
        named << "Old,0399990000,";
        QTest::newRow("change entry 9") << named << 9 << "cmdModify"
                                        << "短縮・識別番号変更"
                                        << "New"
                                        << "0399990001"
                                        << ""
                                        << "AT&Z9=0399990001"
                                        << "New,0399990001,";
    }
    void registersAnEntry() {
        QFETCH(QStringList, telFile);
        QFETCH(int, row);
        QFETCH(QString, button);
        QFETCH(QString, title);
        QFETCH(QString, name);
        QFETCH(QString, number);
        QFETCH(QString, sub);
        QFETCH(QString, command);
        QFETCH(QString, value);
        GuiFixture f;
        if (!telFile.isEmpty()) WriteTel(f, telFile);
        QVERIFY(test::Started(f));
        QWidget* list = test::OpenEntry(f, 5, "frmKanni_TelNum");
        // The button name goes through Latin-1 because the helper takes a C string.
        QWidget* entry = OpenEntryScreen(list, row, button.toLatin1().constData());
        QVERIFY(entry);
        QCOMPARE(entry->findChild<QLabel*>("lblFormTitle")->text(), title);
        Type(entry, "txtYouName", name);
        Type(entry, "txtYouAddress", number);
        Type(entry, "txtYouSubAddress", sub);
        QVERIFY(GuiFixture::Click(*entry, "cmdAdd"));

        QCOMPARE(f.CommandsSinceStartUp(), Commands{command.toStdString()});
        QTRY_VERIFY(list->isVisible());
        // The row label is a full-width digit: row 4 gives u'０'+4, i.e. "４", so the line is " ４ |
        // ABC".
        QCOMPARE(Lines(list)[row], QStringLiteral(" %1 | %2").arg(QChar(u'０' + row)).arg(name));
        // Tel is keyed from 1, hence row + 1.
        QCOMPARE(Tel(f, row + 1), value.toStdString());
        QCOMPARE(f.core.model.ShortDial_No[row], number.toStdString());
        QCOMPARE(f.core.model.ShortDial_Sub[row], sub.toStdString());
        const std::optional<SettingsModel> back = test::ReadBack(f);
        QVERIFY(back);
        QCOMPARE(back->ShortDial_No[row], number.toStdString());
        QCOMPARE(back->ShortDial_Sub[row], sub.toStdString());
        QVERIFY(GuiFixture::Click(*list, "cmdEnd"));
        test::SavedIni(f);
        QCOMPARE(test::SavedTel(f).Row(row).Value, value.toStdString());
    }

    void deleteAsksFirst_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("yes") << int(IDYES) << false << true;
        QTest::newRow("no") << int(IDNO) << false << false;
        QTest::newRow("yes, refused") << int(IDYES) << true << false;
    }
    void deleteAsksFirst() {
        QFETCH(int, answer);
        QFETCH(bool, refused);
        QFETCH(bool, deleted);
        // When `refused` is set, the simulator answers the delete command for entry 3 with an
        // error.
        GuiFixture f([&](sim::SimConfig& c) { c.faults["AT&Z3="].error = refused; });
        // Entry 3 gets a name, a number and a sub-address from the list file; the three lines
        // before it stay empty.
        WriteTel(f, {"", "", "", "鈴木,0355556666,7"});
        QVERIFY(test::Started(f));
        QWidget* list = test::OpenEntry(f, 5, "frmKanni_TelNum");
        UsrList(list)->setCurrentRow(3);
        // "Add" is disabled for an entry that already has a name.
        QVERIFY(!list->findChild<QWidget*>("cmdAd")->isEnabled());
        // The one queued answer goes to the delete confirmation.
        f.toolkit.answers = {answer};
        QVERIFY(GuiFixture::Click(*list, "cmdDel"));

        QCOMPARE(f.toolkit.shown.at(0).text, std::string("削除してよろしいですか？"));
        QCOMPARE(f.toolkit.shown[0].style, MB_YESNO | MB_ICONQUESTION);
        QCOMPARE(f.toolkit.shown[0].title, std::string("確認メッセージ"));
        // The delete command is sent only after "yes". A "no" sends nothing, and a refused "yes"
        // still records the command.
        QCOMPARE(f.CommandsSinceStartUp(), answer == IDYES ? Commands{"AT&Z3="} : Commands{});
        // A refused command shows the failure message once; the entry then keeps its name, list
        // line and number.
        QCOMPARE(f.toolkit.CountShown(kCmdFailedMsg), refused ? 1 : 0);
        QCOMPARE(Lines(list)[3], deleted ? QStringLiteral(" ３ | ") : QStringLiteral(" ３ | 鈴木"));
        QCOMPARE(Tel(f, 4), std::string(deleted ? ",," : "鈴木,0355556666,7"));
        const std::string number = deleted ? "" : "0355556666";
        QCOMPARE(f.core.model.ShortDial_No[3], number);
        const std::optional<SettingsModel> back = test::ReadBack(f);
        QVERIFY(back);
        QCOMPARE(back->ShortDial_No[3], number);
        if (answer == IDYES) {
            // The list was filled again: nothing is selected.
            f.toolkit.shown.clear();
            QVERIFY(GuiFixture::Click(*list, "cmdDel"));
            QCOMPARE(f.toolkit.CountShown(kSelectUser), 1);
        }
        QVERIFY(GuiFixture::Click(*list, "cmdEnd"));
        test::SavedIni(f);
        // The saved file's row must match what the table held at exit, deleted or not.
        QCOMPARE(test::SavedTel(f).Row(3).Value, Tel(f, 4));
    }

    // What the adapter refused stays out of the list and the model, also when another entry is
    // registered afterwards.
    void refusedRegistrationChangesNothing() {
        // Only the first registration's exact command is refused; the later "AT&Z6=789" gets
        // through.
        GuiFixture f([](sim::SimConfig& c) { c.faults["AT&Z4=123"].error = true; });
        QVERIFY(test::Started(f));
        QWidget* list = test::OpenEntry(f, 5, "frmKanni_TelNum");
        QWidget* entry = OpenEntryScreen(list, 4, "cmdAd");
        Type(entry, "txtYouName", "ABC");
        Type(entry, "txtYouAddress", "123");
        QVERIFY(GuiFixture::Click(*entry, "cmdAdd"));
        QCOMPARE(f.toolkit.CountShown(kCmdFailedMsg), 1);
        // After the refusal the entry screen stays open and the list stays hidden, so the user can
        // retry or cancel.
        QVERIFY(entry->isVisible());
        QVERIFY(!list->isVisible());
        // Neither the list table nor the model took the refused number.
        QCOMPARE(Tel(f, 5), std::string());
        QCOMPARE(f.core.model.ShortDial_No[4], std::string());
        QTest::keyClick(entry, Qt::Key_Escape);  // the cancel button
        QTRY_VERIFY(list->isVisible());
        QCOMPARE(Lines(list)[4], QStringLiteral(" ４ | "));

        entry = OpenEntryScreen(list, 6, "cmdAd");
        Type(entry, "txtYouName", "DEF");
        Type(entry, "txtYouAddress", "789");
        QVERIFY(GuiFixture::Click(*entry, "cmdAdd"));
        // Both commands are in the log, the refused one included.
        QCOMPARE(f.CommandsSinceStartUp(), (Commands{"AT&Z4=123", "AT&Z6=789"}));
        QTRY_VERIFY(list->isVisible());
        // The later registration writes all ten entries, so entry 4 is now written with empty
        // fields instead of left empty.
        QCOMPARE(Tel(f, 5), std::string(",,"));
        QCOMPARE(Tel(f, 7), std::string("DEF,789,"));
        QCOMPARE(f.core.model.ShortDial_No[4], std::string());
        const std::optional<SettingsModel> back = test::ReadBack(f);
        QVERIFY(back);
        QCOMPARE(back->ShortDial_No[4], std::string());
        QCOMPARE(back->ShortDial_No[6], std::string("789"));
        // Closes through the close box, not the end button.
        list->close();
        test::SavedIni(f);
        QCOMPARE(test::SavedTel(f).Row(4).Value, std::string(",,"));
    }

    // A "," would split the list file's line; a character code page 932 cannot hold would be
    // saved as "?". Both are refused as they come into the name box.
    void nameBoxRefusesWhatTheFileCannotKeep() {
        GuiFixture f;
        QVERIFY(test::Started(f));
        QWidget* list = test::OpenEntry(f, 5, "frmKanni_TelNum");
        QWidget* entry = OpenEntryScreen(list, 1, "cmdAd");
        QLineEdit* name = Box(entry, "txtYouName");
        name->setFocus();
        // The cases run in order on one box, so `after` builds up: rejected edits leave "AB",
        // accepted ones append to it.
        const struct {
            const char* what;
            std::function<void()> edit;
            QString after;
            const char* message;  // null: none
        } cases[] = {
            {"typed comma", [&] { QTest::keyClicks(name, "A,B"); }, "AB", kComma},
            {"pasted comma",
             [&] {
                 QGuiApplication::clipboard()->setText("X,Y");
                 // The whole pasted text is refused, not only its comma, so the box keeps "AB".
                 name->paste();
             },
             "AB", kComma},
            {"hangul", [&] { Commit(name, QStringLiteral("한")); }, "AB", kNotSavable},
            {"kanji", [&] { Commit(name, QStringLiteral("山田")); }, "AB山田", nullptr},
            {"half-width kana", [&] { Commit(name, QStringLiteral("ﾀﾞ")); }, "AB山田ﾀﾞ", nullptr},
        };
        for (const auto& c : cases) {
            // Each case starts with no recorded messages, so exactly its own message, or none, is
            // counted.
            f.toolkit.shown.clear();
            c.edit();
            QVERIFY2(name->text() == c.after, c.what);
            QVERIFY2(f.toolkit.shown.size() == (c.message ? 1u : 0u), c.what);
            if (!c.message) continue;
            QCOMPARE(f.toolkit.shown[0].text, std::string(c.message));
            QCOMPARE(f.toolkit.shown[0].title, std::string(kInputErrorTitle));
            QCOMPARE(f.toolkit.shown[0].style, MB_OK | MB_ICONEXCLAMATION);
        }
    }

    // A name that reaches the box another way is refused again when it is registered: nothing
    // is sent and the screen stays open.
    void nameRefusedAtRegistration_data() {
        QTest::addColumn<QByteArray>("telLine");  // entry 9, bytes as in the file
        QTest::addColumn<QString>("name");        // set from the program; empty: as loaded
        QTest::addColumn<QString>("message");
        QTest::newRow("comma") << QByteArray("Old,0399990000,") << "山,田" << kComma;
        // Here the loaded name itself is what the check rejects, so nothing is typed.
        QTest::newRow("damaged file") << QByteArray("AB\xFF,0399990000,") << "" << kNotSavable;
    }
    void nameRefusedAtRegistration() {
        QFETCH(QByteArray, telLine);
        QFETCH(QString, name);
        QFETCH(QString, message);
        GuiFixture f;
        std::string file;
        // Nine empty CRLF lines put `telLine` on the tenth line, entry 9, which is list key 10.
        for (int k = 0; k < 9; ++k) file += "\r\n";
        test::WriteBytes(f.port.winDir / "R5.TEL", file + telLine.toStdString() + "\r\n");
        QVERIFY(test::Started(f));
        // The value is captured before the attempt, to show that the refused registration left it
        // unchanged.
        const std::string before = Tel(f, 10);
        QWidget* list = test::OpenEntry(f, 5, "frmKanni_TelNum");
        QWidget* entry = OpenEntryScreen(list, 9, "cmdModify");
        QVERIFY(entry);
        // setText bypasses the checks that run while typing, so only the check at registration can
        // refuse it.
        if (!name.isEmpty()) Box(entry, "txtYouName")->setText(name);
        QVERIFY(GuiFixture::Click(*entry, "cmdAdd"));
        QCOMPARE(f.toolkit.CountShown(message.toStdString()), 1);
        // The check runs before anything is sent to the adapter.
        QVERIFY(f.CommandsSinceStartUp().empty());
        QVERIFY(entry->isVisible());
        QCOMPARE(Tel(f, 10), before);
    }

    // However the list screen is left, names registered in the run are written at exit.
    void listFileWrittenHoweverTheListCloses_data() {
        QTest::addColumn<QString>("close");
        QTest::newRow("end button") << "cmdEnd";
        QTest::newRow("escape") << "escape";
        QTest::newRow("close box") << "box";
    }
    void listFileWrittenHoweverTheListCloses() {
        QFETCH(QString, close);
        GuiFixture f;
        QVERIFY(test::Started(f));
        QWidget* list = test::OpenEntry(f, 5, "frmKanni_TelNum");
        QWidget* entry = OpenEntryScreen(list, 1, "cmdAd");
        Type(entry, "txtYouName", "Kato");
        Type(entry, "txtYouAddress", "0311");
        QVERIFY(GuiFixture::Click(*entry, "cmdAdd"));
        QTRY_VERIFY(list->isVisible());
        // Each data row leaves the list a different way; the end button row uses the button name
        // directly.
        if (close == "escape") {
            QTest::keyClick(list, Qt::Key_Escape);
        } else if (close == "box") {
            list->close();
        } else {
            QVERIFY(GuiFixture::Click(*list, close));
        }
        QTRY_VERIFY(f.Menu().isVisible());
        test::SavedIni(f);
        // The file did not exist before the run; the exit creates it whichever way the list was
        // left.
        QVERIFY(std::filesystem::exists(f.port.winDir / "R5.TEL"));
        QCOMPARE(test::SavedTel(f).Row(1).Value, std::string("Kato,0311,"));
    }

    // Names the user never touched go back to "R5.TEL" as the bytes they were read from, also
    // when CP932 cannot decode them; the entry that was added is written as CP932.
    void untouchedNamesKeepTheirBytes() {
        GuiFixture f;
        // Three lines with an empty middle line: entries 0 and 2 carry names whose bytes must
        // survive unchanged, and entry 1 is where the new name goes.
        test::WriteBytes(f.port.winDir / "R5.TEL",
                         "caf\x82\xFF,0312,\r\n\r\n\xE6\x97\xA5\xE6\x9C\xAC,0456,\r\n");
        QVERIFY(test::Started(f));
        QWidget* list = test::OpenEntry(f, 5, "frmKanni_TelNum");
        QWidget* entry = OpenEntryScreen(list, 1, "cmdAd");
        // The kanji name is set directly, since keyClicks cannot type it.
        Box(entry, "txtYouName")->setText(QStringLiteral("加藤"));
        Type(entry, "txtYouAddress", "0311");
        QVERIFY(GuiFixture::Click(*entry, "cmdAdd"));
        QTRY_VERIFY(list->isVisible());
        QVERIFY(GuiFixture::Click(*list, "cmdEnd"));
        test::SavedIni(f);
        const QList<QByteArray> saved =
            QByteArray::fromStdString(test::ReadBytes(f.port.winDir / "R5.TEL")).split('\n');
        QCOMPARE(saved.size(), 11);  // ten lines and nothing after the last
        // Beside each kept name, the number the adapter holds now.
        QVERIFY(saved[0].startsWith("caf\x82\xFF,"));
        // The new entry's line is compared as CP932 bytes, with the '\r' left by the split.
        QCOMPARE(saved[1], QByteArray::fromStdString(Utf8ToCp932("加藤,0311,\r")));
        QVERIFY(saved[2].startsWith("\xE6\x97\xA5\xE6\x9C\xAC,"));
    }

    void eachButtonNeedsASelectedEntry() {
        GuiFixture f;
        QVERIFY(test::Started(f));
        QWidget* list = test::OpenEntry(f, 5, "frmKanni_TelNum");
        // Nothing is selected right after the list opens, so every button must refuse with the
        // same message and open no entry screen.
        for (const char* button : {"cmdAd", "cmdDel", "cmdModify"}) {
            f.toolkit.shown.clear();
            QVERIFY(GuiFixture::Click(*list, button));
            QVERIFY2(f.toolkit.shown.size() == 1, button);
            QCOMPARE(f.toolkit.shown[0].text, std::string(kSelectUser));
            QCOMPARE(f.toolkit.shown[0].title, std::string(kInputErrorTitle));
            QCOMPARE(f.toolkit.shown[0].style, MB_OK | MB_ICONEXCLAMATION);
            QVERIFY2(!test::Shown("frmKanni_TelNumSub"), button);
        }
        // None of the refused presses reached the adapter.
        QVERIFY(f.CommandsSinceStartUp().empty());
    }

    // "登録" needs a name and a number; a sub-address alone is not enough.
    void registerNeedsNameAndNumber() {
        GuiFixture f;
        QVERIFY(test::Started(f));
        QWidget* list = test::OpenEntry(f, 5, "frmKanni_TelNum");
        QWidget* entry = OpenEntryScreen(list, 1, "cmdAd");
        const struct {
            const char* name;
            const char* number;
            const char* sub;
            bool enabled;
        } cases[] = {
            {"", "", "", false},    {"", "", "45", false},  {"A", "", "45", false},
            {"", "123", "", false}, {"A", "123", "", true}, {"A", "123", "45", true},
        };
        for (const auto& c : cases) {
            Type(entry, "txtYouName", c.name);
            Type(entry, "txtYouAddress", c.number);
            Type(entry, "txtYouSubAddress", c.sub);
            QCOMPARE(entry->findChild<QWidget*>("cmdAdd")->isEnabled(), c.enabled);
        }
    }

    void entryScreenButtonsWaitForTheAdapter() {
        GuiFixture f;
        QVERIFY(test::Started(f));
        QWidget* list = test::OpenEntry(f, 5, "frmKanni_TelNum");
        QWidget* entry = OpenEntryScreen(list, 1, "cmdAd");
        Type(entry, "txtYouName", "A");
        Type(entry, "txtYouAddress", "1");
        // Marks the exchange as busy. While it is set, the register and cancel buttons and closing
        // the window all do nothing.
        f.core.exchange.Busy_Flag = -1;
        QVERIFY(GuiFixture::Click(*entry, "cmdAdd"));
        QVERIFY(GuiFixture::Click(*entry, "cmdCancel"));
        // close() returns false, so the window refused to close.
        QVERIFY(!entry->close());
        // The flag is cleared again before the remaining checks.
        f.core.exchange.Busy_Flag = 0;
        QVERIFY(entry->isVisible());
        QVERIFY(f.CommandsSinceStartUp().empty());
    }
};

}  // namespace r5

// Creates the application and runs every private slot of the test class, each data-driven slot
// once per row.
QTEST_MAIN(r5::TelNumTest)
#include "telnum_test.moc"
