#pragma once

#include <QAccessible>
#include <QMessageBox>
#include <QString>
#include <QStringList>

// What a test saw of a message box it answered.
struct SeenMessageBox {
    QString text;
    QString title;
    QStringList buttonTexts;
    QString defaultButtonText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // As assistive technology reads the box.
    QAccessible::Role accessibleRole = QAccessible::NoRole;
    QString accessibleName;
    QString accessibleDescription;
};

// Answers the next modal message box by clicking its button with this text,
// from the event loop that the box runs; a box without that button fails the
// current test and is closed. Call it just before the code that shows the box
// (what it writes to must outlive the box); it gives up after a few seconds
// without a box.
void AnswerNextMessageBox(const QString& buttonText, QString* seenText = nullptr,
                          QString* seenTitle = nullptr);
void AnswerNextMessageBox(const QString& buttonText, SeenMessageBox& seen);
