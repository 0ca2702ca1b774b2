#pragma once

class QWidget;

namespace platform {

class Form;

// Escape closes the form as its close box does.
void CloseOnEscape(Form& form);

}  // namespace platform
