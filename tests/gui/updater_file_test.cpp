// The choice of the program image: the file dialog with its two file types, the check of the file
// chosen, and "はい(&Y)" before any file was taken.
#include "tests/gui/support/updater_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QtTest>

#include "core/updater/program_image.h"
#include "core/updater/updater_texts.h"
#include "updater/frmSelFile.h"

using r5::frmSelFile;
using r5::test::GuiSim;
using r5::test::UpdaterFixture;
namespace fs = std::filesystem;

namespace {

const std::string kNotAnImage =
    "ＴＥＬＶＯＸＡＲ－５／Ｒー５ＤＳＵ用のプログラムではありません。\n"
    "もう一度、プログラム名を確認してからファイルを選択\n"
    "してください。";

QString Label(UpdaterFixture& f, const char* name) {
    return f.start.findChild<QLabel*>(name)->text();
}

// The names the dialog lists in its folder.
QStringList Listed(frmSelFile& dialog) {
    auto* view = dialog.findChild<QListView*>("listView");
    QStringList names;
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
        names << view->model()->index(row, 0, view->rootIndex()).data().toString();
    }
    names.sort();
    return names;
}

}  // namespace

class UpdaterFileTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        f_ = std::make_unique<UpdaterFixture>();
        QVERIFY(f_->StartUp());
    }
    void cleanup() { f_.reset(); }

    // An image of either model is taken as it is named; the start window shows it in capitals.
    void anImageIsTaken_data() {
        QTest::addColumn<bool>("usb");
        QTest::newRow("normal") << false;
        QTest::newRow("USB") << true;
    }
    void anImageIsTaken() {
        QFETCH(bool, usb);
        UpdaterFixture& f = *f_;
        const fs::path image = f.Image("New_r5.bin", 5000, usb);
        f.Choose(image);
        QCOMPARE(f.core.Image_Path, image.string());
        QCOMPARE(f.core.Image_Model, std::string(usb ? r5::kUsbImageModel : r5::kNormalImageModel));
        QCOMPARE(Label(f, "lblSelFileName"),
                 " " + QString::fromStdString(image.string()).toUpper());
        QCOMPARE(Label(f, "Label1_1"), QString("バージョンアップを開始します。"));
        QVERIFY(!UpdaterFixture::Shown("frmSelFile"));
        QVERIFY(f.toolkit.shown.empty());
        QVERIFY(f.CommandsSinceStartUp().empty());
    }

    // A file that is no image is refused with its message; the window stays open, and the image
    // taken before stays the one "はい" will send. Cancelling changes nothing either.
    void aRefusedFileKeepsTheEarlierChoice_data() {
        QTest::addColumn<QString>("content");  // "" for none: cancelled
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("title");
        const QString title = QString::fromUtf8(r5::kUpdaterTitle);
        QTest::newRow("text file") << "This is not a program image.\r\n"
                                   << QString::fromStdString(kNotAnImage) << 0 << title;
        QTest::newRow("5 bytes") << "KDW B" << QString::fromStdString(kNotAnImage) << 0 << title;
        QTest::newRow("cancelled") << ""
                                   << "" << 0 << "";
    }
    void aRefusedFileKeepsTheEarlierChoice() {
        QFETCH(QString, content);
        QFETCH(QString, message);
        QFETCH(int, style);
        QFETCH(QString, title);
        UpdaterFixture& f = *f_;
        const fs::path image = f.Image("FIRST.BIN", 5000, false);
        f.Choose(image);
        const QString label = Label(f, "lblSelFileName");

        f.start.mnuFile_Click();
        auto* dialog = qobject_cast<frmSelFile*>(UpdaterFixture::Shown("frmSelFile"));
        QVERIFY(dialog);
        if (content.isEmpty()) {
            QVERIFY(GuiSim::Click(*dialog, "cmdCancel"));
            QVERIFY(!UpdaterFixture::Shown("frmSelFile"));
            QVERIFY(f.toolkit.shown.empty());
        } else {
            const fs::path other = f.images / "OTHER.TXT";
            r5::test::WriteBytes(other, content.toStdString());
            dialog->selectFile(QString::fromStdString(other.string()));
            dialog->accept();
            QCOMPARE(f.toolkit.shown.size(), std::size_t{1});
            QCOMPARE(QString::fromStdString(f.toolkit.shown[0].text), message);
            QCOMPARE(f.toolkit.shown[0].style, style);
            QCOMPARE(QString::fromStdString(f.toolkit.shown[0].title), title);
            QCOMPARE(UpdaterFixture::Shown("frmSelFile"), dialog);
        }
        QCOMPARE(f.core.Image_Path, image.string());
        QCOMPARE(f.core.Image_Model, std::string(r5::kNormalImageModel));
        QCOMPARE(Label(f, "lblSelFileName"), label);
    }

    // The two file types: program files of either case, and every file, also without a dot.
    void theFileTypes() {
        UpdaterFixture& f = *f_;
        for (const char* name : {"a.bin", "b.BIN", "c.txt", "noext"}) {
            r5::test::WriteBytes(f.images / name, "x");
        }
        f.start.mnuFile_Click();
        auto* dialog = qobject_cast<frmSelFile*>(UpdaterFixture::Shown("frmSelFile"));
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QString("ファイル選択"));
        QCOMPARE(dialog->nameFilters(), QStringList({"ﾌﾟﾛｸﾞﾗﾑﾌｧｲﾙ(*.BIN)", "全てのﾌｧｲﾙ(*.*)"}));
        dialog->setDirectory(QString::fromStdString(f.images.path().string()));
        QTRY_COMPARE(Listed(*dialog), QStringList({"a.bin", "b.BIN"}));
        // Chosen as a user does, from the list.
        auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
        QTest::keyClick(types, Qt::Key_Down);
        QCOMPARE(dialog->selectedNameFilter(), QString("全てのﾌｧｲﾙ(*.*)"));
        QTRY_COMPARE(Listed(*dialog), QStringList({"a.bin", "b.BIN", "c.txt", "noext"}));
        QTest::keyClick(types, Qt::Key_Up);
        QTRY_COMPARE(Listed(*dialog), QStringList({"a.bin", "b.BIN"}));
    }

    // The menu brings the open choice to the front rather than opening a second one.
    void oneChoiceAtATime() {
        UpdaterFixture& f = *f_;
        f.start.mnuFile_Click();
        f.start.findChild<QAction*>("mnuFile")->trigger();
        QCOMPARE(f.start.findChildren<frmSelFile*>().size(), 1);
    }

    // "はい" with no image taken: the message, nothing sent, the start window stays. Return on the
    // focused button presses it.
    void yesBeforeAFileIsTaken() {
        UpdaterFixture& f = *f_;
        auto* yes = f.start.findChild<QPushButton*>("cmdYes");
        f.start.activateWindow();
        yes->setFocus();
        QTest::keyClick(yes, Qt::Key_Return);
        QCOMPARE(f.toolkit.shown.size(), std::size_t{1});
        QCOMPARE(f.toolkit.shown[0].text, std::string("ファイルを選択して下さい。"));
        QCOMPARE(f.toolkit.shown[0].style, 48);
        QCOMPARE(f.toolkit.shown[0].title, std::string(r5::kUpdaterTitle));
        QVERIFY(f.start.isVisible());
        QVERIFY(f.CommandsSinceStartUp().empty());
    }

  private:
    std::unique_ptr<UpdaterFixture> f_;
};

QTEST_MAIN(UpdaterFileTest)
#include "updater_file_test.moc"
