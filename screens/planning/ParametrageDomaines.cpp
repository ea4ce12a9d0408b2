/*
 * Gives week editors, and the multi-row objects that hold them, one common look, and builds a
 * ready-made one-row period editor on top of it. The object-wide set-up fixes the row count first,
 * then separators, fonts and bevels; the two wider variants call it and then go through the rows.
 * What concerns a single editor is applied by the two functions that take one, the colour one
 * calling the font one. Rows are asked for by number, and the set-up functions test each row
 * pointer before use.
 */
#include "screens/planning/ParametrageDomaines.h"

#include <QWidget>

#include "screens/planning/calendriers/CalendriersObjet.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/skin/Images.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"
#include "ui/toolkit/weeks/ObjetSemaines.h"

namespace vt {

namespace {
QFont Police(int taille) {
  QFont f("Arial", taille);
  f.setBold(false);
  f.setItalic(false);
  return f;
}
}  // namespace

void ParametrerPolicesEditeurDomaine(TQLSkinCustomDomaine& editeur) {
  editeur.SetAlignment(Qt::AlignLeft);
  editeur.SetFontInfosMois(Police(8));
  editeur.FontLibelle = Police(8);
  editeur.FontNombres = Police(7);
  editeur.FontValeur = Police(8);
  editeur.FontInfosPeriodes = Police(8);
}

void ParametrerEditeurDomaine(TQLSkinCustomDomaine& editeur, TCouleur couleur, const std::string& image) {
  editeur.SetCouleurSelection(couleur);
  editeur.SetCouleurMoisSelection(couleur);
  ParametrerPolicesEditeurDomaine(editeur);
  // A picture the program does not carry leaves the toolkit's own in place.
  if (image.empty() || !editeur.BoutonPeriode()) return;
  // The flag, not the returned picture, tells whether the resource was found; the button is
  // touched only when it is true.
  bool chargee = false;
  const auto graphique = ChargerImageRessource(TClasseImage::Png, image, &chargee);
  if (chargee) editeur.BoutonPeriode()->SetImage(graphique.get());
}

void ParametrerObjetDomaine(TQLSkinObjetDomaine& objet, int32_t nombre, int32_t hauteurSeparateur) {
  objet.SetNombreDomaines(nombre);
  objet.SetAvecTraitSeparation(true);
  bool change = false;
  for (int32_t i = 1; i <= nombre; ++i) {
    QWidget* s = objet.Separateur(i);
    // A separator already at the right height is passed over, so a second call with the same
    // height does not ask for a new layout.
    if (!s || s->height() == hauteurSeparateur) continue;
    s->resize(s->width(), hauteurSeparateur);
    change = true;
  }
  // One layout after the loop serves all the resized separators, however many changed.
  if (change) objet.DisposerDomaines();
  objet.SetFontInfosMois(Police(8));
  objet.SetFontNombres(Police(8));
  // Flat rows, their separators marking them apart.
  objet.SetDomaineBevelInner(TBiseau::Aucun);
  objet.SetDomaineBevelOuter(TBiseau::Aucun);
  objet.SetInfosMois(true);
  // A calendars button nothing answers would be a click without effect.
  if (!objet.SurClickBoutonCalendrier2) objet.SetBoutonCalendrier2Enabled(false);
}

void ParametrerObjetDomaineEtEditeurs(TQLSkinObjetDomaine& objet, int32_t nombre, int32_t hauteurSeparateur) {
  ParametrerObjetDomaine(objet, nombre, hauteurSeparateur);
  for (int32_t i = 1; i <= nombre; ++i)
    if (TQLSkinCustomDomaine* e = objet.Domaine(i)) ParametrerPolicesEditeurDomaine(*e);
}

void ParametrerObjetDomaineEtCouleurs(TQLSkinObjetDomaine& objet, int32_t nombre, int32_t hauteurSeparateur,
                                      const std::string& image, TCouleur couleur) {
  ParametrerObjetDomaine(objet, nombre, hauteurSeparateur);
  for (int32_t i = 1; i <= nombre; ++i)
    if (TQLSkinCustomDomaine* e = objet.Domaine(i)) ParametrerEditeurDomaine(*e, couleur, image);
}

void ParametrerEditeurDomaineDeLObjet(TQLSkinObjetDomaine& objet, int32_t ligne, bool separateurVisible,
                                      const std::string& image, TCouleur couleur) {
  if (TQLSkinCustomDomaine* e = objet.Domaine(ligne)) ParametrerEditeurDomaine(*e, couleur, image);
  QWidget* s = objet.Separateur(ligne);
  // isHidden() is the widget's own state, whatever its parent's, so the test also holds before the
  // window is shown. Asking for a visible separator that is not hidden compares false with false
  // and returns without a new layout.
  if (!s || s->isHidden() == !separateurVisible) return;
  s->setVisible(separateurVisible);
  objet.DisposerDomaines();
}

TQLSkinObjetDomaine* CreerPeriodeExtraction(QWidget* parent, std::function<void(uint64_t semaines)> modification) {
  auto* objet = new TQLSkinObjetDomaine(parent);
  objet->setObjectName("DomaineExtraction");
  objet->SetOptionDomaine(OdEdition);
  objet->SetOrientationBoutons(ObDroite);
  objet->SetCellHint(true);
  objet->SetSur1Chiffre(true);
  objet->SetLeftDomaines(4);
  ParametrerObjetDomaineEtCouleurs(*objet, 1, 1, {}, TCouleur(0x90FB90));
  objet->SurAccederInfoFantome = [](QObject*, TQLSkinCustomDomaine*, int32_t semaine) {
    return TexteSemaineCellule(semaine);
  };
  // The callback is moved into the handler and so outlives this call; the handler belongs to the
  // very object whose pointer it keeps. Row 1 can be read because the set-up above asked for one
  // row.
  objet->SurPostModificationDomaine = [objet, modification = std::move(modification)](QObject*, int32_t) {
    if (modification) modification(objet->Domaine(1)->Domaine().Semaines());
  };
  objet->setMinimumSize(760, 50);
  return objet;
}

}  // namespace vt
