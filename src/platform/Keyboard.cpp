#include "Keyboard.h"

#include <QShortcut>

#include "Form.h"

namespace platform {

void CloseOnEscape(Form& form) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &form);
    QObject::connect(escape, &QShortcut::activated, &form, &QWidget::close);
}

}  // namespace platform
