/*
 * Writes each form lifecycle event, message box, beep and game end to the transcript stream, one
 * per line, as a verb followed by the form name or the text.
 */
#include "tools/session/recording_front_end.h"

#include "forms/form.h"

namespace session {

void RecordingFrontEnd::FormCreated(forms::Form& form) {
  out_ << "initialize " << form.Name() << '\n';
}
void RecordingFrontEnd::FormLoaded(forms::Form& form) { out_ << "load " << form.Name() << '\n'; }
void RecordingFrontEnd::FormShown(forms::Form& form) { out_ << "show " << form.Name() << '\n'; }
void RecordingFrontEnd::FormUnloaded(forms::Form& form) {
  out_ << "unload " << form.Name() << '\n';
}
void RecordingFrontEnd::MessageBox(std::string_view text) { out_ << "msgbox " << text << '\n'; }
void RecordingFrontEnd::Beep() { out_ << "beep\n"; }
void RecordingFrontEnd::Ended() { out_ << "end\n"; }

}  // namespace session
