#pragma once
// The content group of the subject prints laid out per diploma: "one list a
// diploma" and "a page a diploma", the second offered only with the first,
// each written into its option as it is ticked. A screen adds its own boxes
// under them before placing the group among the options.

#include <QCheckBox>
#include <QGroupBox>
#include <QObject>
#include <QString>
#include <QVBoxLayout>
#include <functional>

#include "foundation/text/Textes.h"
#include "printing/rules/TextesImpression.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {


struct TCasesParDiplome {
  QGroupBox* groupe = nullptr;
  QVBoxLayout* colonne = nullptr;
  QCheckBox *parDiplome = nullptr, *parPage = nullptr;
};

// The options are reached through their accessors at each click, as the
// screen's printable owns them.
inline TCasesParDiplome AjouterCasesParDiplome(QObject* ecran, const QString& parDiplome, const QString& parPage,
                                               const std::function<bool&()>& uneListeParDiplome,
                                               const std::function<bool&()>& sautDePage) {
  TCasesParDiplome c;
  c.groupe = new QGroupBox(" " + Q(ImpressionContenu) + " ");
  c.groupe->setObjectName("GBContenu");
  c.colonne = new QVBoxLayout(c.groupe);
  c.parDiplome = new QCheckBox(parDiplome, c.groupe);
  c.parDiplome->setObjectName("CBListeParDiplome");
  c.parPage = new QCheckBox(parPage, c.groupe);
  c.parPage->setObjectName("CBParPage");
  c.colonne->addWidget(c.parDiplome);
  c.colonne->addWidget(c.parPage);
  c.parDiplome->setChecked(uneListeParDiplome());
  c.parPage->setChecked(sautDePage());
  c.parPage->setEnabled(uneListeParDiplome());
  QCheckBox* page = c.parPage;
  QObject::connect(c.parDiplome, &QCheckBox::toggled, ecran, [uneListeParDiplome, page](bool coche) {
    uneListeParDiplome() = coche;
    page->setEnabled(coche);
  });
  QObject::connect(c.parPage, &QCheckBox::toggled, ecran, [sautDePage](bool coche) { sautDePage() = coche; });
  return c;
}

}  // namespace vt
