// SPDX-License-Identifier: GPL-3.0-or-later
// The real message box, answered from the keyboard: Return takes the button the question
// names as its default, so a question whose Yes destroys data is not answered Yes by a
// stray Return.
#include "framework/message_box.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

class TestAppMessageBox : public QObject {
    Q_OBJECT

private slots:
    void returnTakesTheDefaultButton_data()
    {
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<int>("expected");
        QTest::newRow("No named") << int(QMessageBox::No) << int(QMessageBox::No);
        QTest::newRow("Yes named") << int(QMessageBox::Yes) << int(QMessageBox::Yes);
    }

    void returnTakesTheDefaultButton()
    {
        QFETCH(int, defaultButton);
        QFETCH(int, expected);
        QTimer::singleShot(0, [] {
            QWidget *box = QApplication::activeModalWidget();
            QVERIFY(box);
            QTest::keyClick(box, Qt::Key_Return);
        });
        const QMessageBox::StandardButton answer = MessageBoxText(
            nullptr, QStringLiteral("Erase?"), 0, QMessageBox::Question,
            QMessageBox::Yes | QMessageBox::No, QMessageBox::StandardButton(defaultButton));
        QCOMPARE(int(answer), expected);
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestAppMessageBox test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_app_message_box.moc"
