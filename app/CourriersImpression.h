#pragma once
// The mail services the e-mail of printouts hands its mails to: the batches
// of HTML mails with images (and MHTML printable versions) of the messaging
// layer, given to the print layer at start.

namespace vt {

void InstallerCourriersImpression();

}  // namespace vt
