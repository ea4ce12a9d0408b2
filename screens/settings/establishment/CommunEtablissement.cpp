/*
 * Gives the settings pages their right to edit, their ready-made controls, the link between list
 * rows and records, and the signals sent after a break changes. The list helpers translate between
 * three numberings: grid rows, which count the fixed rows, data rows from 1, and indexes from 0.
 * Callers supply the link to records as functions, so nothing about a page's table is kept here.
 */
#include "screens/settings/establishment/CommunEtablissement.h"

#include "base/users/Sessions.h"
#include "base/users/Utilisateurs.h"
#include "database/bases/NetBaseApplication.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/SelectionDesLignes.h"
#include "ui/grid/week/GrilleCours.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/CompositionAffichage.h"

namespace vt {

bool EtablissementModifiable() { return UtilisateurCourantEstAdministrateur() && ModeConnexion() != MC_Consultation; }

QWidget* TitrePage(QWidget* page, const QString& texte) {
  auto* titre = new TQLSkinPanelTitre(page);
  titre->setObjectName("PanelTitre");
  titre->SetCaption(texte);
  titre->setGeometry(0, 0, 740, 24);
  return titre;
}

TQLSkinCheckBox* CaseACocher(const QString& texte, QWidget* parent) {
  auto* c = new TQLSkinCheckBox(parent);
  c->SetAutoSize(false);
  c->SetCaption(texte);
  return c;
}

TQLSkinRadioButton* BoutonRadio(const QString& texte, QWidget* parent) {
  auto* r = new TQLSkinRadioButton(parent);
  r->SetAutoSize(false);
  r->SetCaption(texte);
  return r;
}

TQLbsSkinButton* BoutonPage(const QString& texte, QWidget* parent) {
  auto* bouton = new TQLbsSkinButton(parent);
  bouton->setText(texte);
  return bouton;
}

void ReselectionnerLignes(TQLSkinListe* liste, const std::vector<uint32_t>& numeros,
                          const std::function<int32_t(uint32_t)>& ligneDe) {
  const int32_t fixes = liste->Liste()->FixedRows();
  SelectionnerLignesDesElements(*liste, numeros, [&](uint32_t n) -> uint32_t {
    const int32_t l = ligneDe(n);
    // Grid row to data row from 1, with 0 for no row: under 2 fixed rows, grid row 2 gives 1 and a
    // missing record's -1 gives 0.
    return l >= fixes ? uint32_t(l - fixes + 1) : 0;
  });
}

std::vector<uint32_t> NumerosSelectionnes(const TQLSkinListe* liste, size_t nombre,
                                          const std::function<uint32_t(size_t)>& numeroDe) {
  // Selected rows count from 1 and numeroDe from 0, hence the shift; a row outside the records
  // gives 0.
  return ElementsDesLignesSelectionnees(*liste, [&](uint32_t r) { return r >= 1 && r <= nombre ? numeroDe(r - 1) : 0; });
}

int32_t LigneDuNumero(const TQLSkinListe* liste, size_t nombre, const std::function<uint32_t(size_t)>& numeroDe,
                      uint32_t numero) {
  // The first match wins, and the result counts the fixed rows: index 3 under 1 fixed row is grid
  // row 4.
  for (size_t i = 0; i < nombre; ++i)
    if (numeroDe(i) == numero) return int32_t(i) + liste->Liste()->FixedRows();
  return -1;
}

bool AppelSilencieux(const std::function<void()>& appel) {
  try {
    appel();
    return true;
  } catch (...) {
    // The reason for the failure is dropped here, so a caller that must tell the user has to test
    // the result.
    return false;
  }
}

void DemiPensionModifiee() {
  ActualiserLimitesDesGrilles();
  SignalerModificationBase();
  // Resource lists keep kind 0, the teachers' kind.
  if (IAffichageListe* liste = AffichageListeCourant(); liste && liste->GenreListe() == 0) liste->Actualiser(true);
}

void PauseModifiee(int32_t pause) {
  ActualiserLimitesDesGrilles();
  SignalerModificationBase();
  // The courses' and the requests' lists show the first break in their columns.
  IAffichageListe* liste = AffichageListeCourant();
  // Other breaks leave the list alone; the null test comes before the kind is asked for.
  if (pause == 1 && liste && (liste->GenreListe() == 8 || liste->GenreListe() == 10)) {
    liste->Activer();
    liste->Actualiser(true);
  }
}

}  // namespace vt
