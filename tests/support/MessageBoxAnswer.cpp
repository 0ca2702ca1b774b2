#include "MessageBoxAnswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace {

constexpr int kPollMilliseconds = 10;
constexpr int kGiveUpPolls = 500;

SeenMessageBox Describe(const QMessageBox& box) {
    SeenMessageBox seen;
    seen.text = box.text();
    seen.title = box.windowTitle();
    seen.icon = box.icon();
    for (const QAbstractButton* button : box.buttons()) {
        seen.buttonTexts << button->text();
    }
    if (const QPushButton* defaultButton = box.defaultButton()) {
        seen.defaultButtonText = defaultButton->text();
    }
    if (QAccessibleInterface* read =
            QAccessible::queryAccessibleInterface(const_cast<QMessageBox*>(&box))) {
        seen.accessibleRole = read->role();
        seen.accessibleName = read->text(QAccessible::Name);
        seen.accessibleDescription = read->text(QAccessible::Description);
    }
    return seen;
}

void Answer(QMessageBox& box, const QString& buttonText,
            const std::function<void(const SeenMessageBox&)>& note) {
    const QList<QAbstractButton*> buttons = box.buttons();
    const auto chosen = std::find_if(buttons.begin(), buttons.end(), [&](QAbstractButton* button) {
        return button->text() == buttonText;
    });
    if (chosen == buttons.end()) {
        QTest::qFail(
            qPrintable(QStringLiteral("the message box has no button \"%1\"").arg(buttonText)),
            __FILE__, __LINE__);
        box.done(0);
        return;
    }
    note(Describe(box));
    (*chosen)->click();
}

void AnswerWhenShown(const QString& buttonText, std::function<void(const SeenMessageBox&)> note) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, polls = 0, buttonText, note]() mutable {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr && box->isVisible()) {
            Answer(*box, buttonText, note);
        } else if (++polls < kGiveUpPolls) {
            return;
        }
        poll->stop();
        poll->deleteLater();
    });
    poll->start(kPollMilliseconds);
}

}  // namespace

void AnswerNextMessageBox(const QString& buttonText, QString* seenText, QString* seenTitle) {
    AnswerWhenShown(buttonText, [seenText, seenTitle](const SeenMessageBox& seen) {
        if (seenText != nullptr) {
            *seenText = seen.text;
        }
        if (seenTitle != nullptr) {
            *seenTitle = seen.title;
        }
    });
}

void AnswerNextMessageBox(const QString& buttonText, SeenMessageBox& seen) {
    AnswerWhenShown(buttonText, [&seen](const SeenMessageBox& found) { seen = found; });
}
