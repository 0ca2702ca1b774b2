#include "MessageBox.h"

#include <QMessageBox>
#include <QPushButton>

namespace platform {

int16_t MsgBox(QWidget* parent, const QString& prompt, MsgBoxButtons buttons,
               const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, title, prompt, QMessageBox::NoButton, parent);
    // Read out with the box's title when it opens.
    box.setAccessibleDescription(
        QString(prompt).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    if (buttons == MsgBoxButtons::OkOnly) {
        box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
        box.exec();
        return kMsgBoxOk;
    }
    QPushButton* yes = box.addButton(QStringLiteral("是"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("否"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes ? kMsgBoxYes : kMsgBoxNo;
}

}  // namespace platform
