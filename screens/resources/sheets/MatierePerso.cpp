/*
 * Lists the subjects with the one each is shown as for the retained diplomas, and lets the user
 * change or remove that substitution. Actualiser computes the rows from the current selection, and
 * the free cell callbacks reach the sheet through a static instance, then read its rows by grid
 * position. Both edits work on the selected rows, signal the change and refresh the whole display,
 * which brings new rows, instead of patching lignes_. Grid rows count from 0 with the titles
 * first, while selected rows count from 1 without them, so conversions between the two go through
 * FixesMatierePerso.
 */
#include "screens/resources/sheets/MatierePerso.h"

#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <algorithm>

#include "base/parametres/ParametresUtilisateur.h"
#include "data/matieres/SupMatiere.h"
#include "data/visibilite/BlocVisibilite.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/Patience.h"
#include "screens/courses/creation/ChoixRessources.h"
#include "screens/resources/DispositionTitre.h"
#include "screens/selection/DimensionsFiche.h"
#include "screens/selection/FicheSelection.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/labels/LibellesElements.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/lists/skin/ListeLignes.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/forms/MessageAucuneSelection.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/legacy/BoutonsDialogue.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/PopupMenu.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {

namespace {

// Grid row 2 is therefore lignes_[0]. TitreMatierePerso draws rows 0 and 1 by number, so another
// value here means changing that drawing too.
constexpr int32_t FixesMatierePerso = 2;
constexpr uint32_t BoutonsOuiNonPerso = MDB_Oui | MDB_Non | MDB_DefautRefus;
const TChaineRessource Perso_Titre{"SupConstLibelleslongsMatieres", "Libellés longs des matières"};
const TChaineRessource Perso_Matieres{"SupConstMatieres1", "Matières"};
const TChaineRessource Perso_Code{"SupConstCode", "Code"};
const TChaineRessource Perso_Libelle{"SupConstLibelle", "Libellé"};
const TChaineRessource Perso_Traitement{"SupConstTraitement_en_cours_...7", "Traitement en cours..."};

// Set at the end of the constructor and cleared by the destructor; with two sheets alive, the last
// one built is the one the callbacks draw.
VT_INSTANCE_STATIQUE_VALEUR(InstanceMatierePerso, TFicheAffichageMatierePerso*, nullptr)

uint8_t GenreListeCourantPerso() {
  IAffichageListe* l = AffichageListeCourant();
  return l ? uint8_t(l->GenreListe()) : 0;
}

void CelluleMatierePerso(TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow, const QRect& rect,
                  TListKvdDrawState etat) {
  QPainter* p = liste->Canvas();
  TFicheAffichageMatierePerso* f = InstanceMatierePerso();
  const TLigneMatierePerso* ligne = f ? f->Ligne(aRow) : nullptr;
  if (!p || !ligne) return;
  const bool selectionnee = etat.Contient(TListKvdDrawStateItem::gdSelected);
  const QColor fond = VersQColor(TQLSkinListe::CouleurFond(liste));
  // The colour, code and label are read from the subject table at each paint; the row computed by
  // Actualiser gives just the subject and its substitute.
  TypeMatiereXi m{};
  TMatiere::Lire(ligne->matiere, m);
  switch (aCol) {
    // Filled even when the row is selected, unlike the text columns, which leave the list's
    // selection background in place.
    case 0: p->fillRect(rect, VersQColor(TCouleur(m.Couleur))); return;
    case 1:
    case 2:
      if (!selectionnee) p->fillRect(rect, fond);
      DessinerTexteAvecMarges(*p, rect, Q(aCol == 1 ? m.Code.Texte() : m.Libelle.Texte()), 2, 2);
      return;
    default:
      // The plain background is laid only on a subject already personalised for the whole
      // selection, by the same test as the hint; elsewhere what the list painted beneath stays
      // visible.
      if (!selectionnee && PersonnaliseeDeTous(ligne->matiere, f->Diplomes())) p->fillRect(rect, fond);
      DessinerTexteAvecMarges(*p, rect, TFicheAffichageMatierePerso::TexteCellulePerso(ligne->perso), 2, 2);
      return;
  }
}

void TitreMatierePerso(TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState) {
  QPainter* p = liste->Canvas();
  if (!p) return;
  if (aCol == 3) {
    // Drawn from row 1 with the rectangle stretched up by one height: a cell from 20 to 40 becomes
    // 0 to 40, covering both title rows. This supposes that the two rows have the same height.
    if (aRow == 1) DessinerTitreGras(*p, rect.adjusted(0, -rect.height(), 0, 0), Q(EcrAffLibelleLongMatiereTitreLibelle));
    return;
  }
  if (aRow == 0) {
    // The first title row spans the colour, code and label columns.
    if (aCol == 0) {
      // With the declared widths of 30, 130 and 240 the title gets 402 pixels. Columns 1 and 2
      // draw nothing on this row, or they would paint over it.
      const int32_t largeur = liste->LargeurColonneAffichee(0) + liste->LargeurColonneAffichee(1) +
                              liste->LargeurColonneAffichee(2) + 2;
      DessinerTitreGras(*p, QRect(rect.left(), rect.top(), largeur, rect.height()), Q(Perso_Matieres));
    }
    return;
  }
  if (aCol == 0) {
    const QImage palette = ImageColonne("PaletteDesCouleurs");
    p->drawImage(rect.center() - QPoint(palette.width() / 2, palette.height() / 2), palette);
    return;
  }
  DessinerTitreGras(*p, rect, Q(aCol == 1 ? Perso_Code : Perso_Libelle));
}

// Column "5" on an existing row: personalise.
void ModifierMatierePerso(TKvdCustomAbstractList*, int32_t, int32_t, TypeToucheDeValidation&, bool& continuer) {
  continuer = true;
  // The cell's coordinates are ignored: the work is done on the selected rows, so one edit covers
  // a multiple selection.
  if (TFicheAffichageMatierePerso* f = InstanceMatierePerso()) f->ChoisirEtPersonnaliser();
}

}  // namespace

TFicheAffichageMatierePerso* TFicheAffichageMatierePerso::Courante() { return InstanceMatierePerso(); }

QString TFicheAffichageMatierePerso::TexteCellulePerso(int64_t perso) {
  // Tested before the sign, so the marker shows as XXX whatever its value. Zero and other negative
  // values then give an empty cell, and the cast below sees positive numbers alone.
  if (perso == PersoDifferentes) return QStringLiteral("XXX");
  if (perso <= 0) return {};
  return Q(LibelleSelonAffichage(CR_Matieres, uint32_t(perso), GA_Liste));
}

TFicheAffichageMatierePerso::TFicheAffichageMatierePerso(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FicheAffichageMatierePerso"));
  titre_ = new TQLSkinPanelTitre(this);
  titre_->setObjectName(QStringLiteral("TitreMatierePerso"));
  titre_->SetCaption(Q(Perso_Titre));
  case_ = new TQLSkinCheckBox(titre_);
  case_->setObjectName(QStringLiteral("CheckBoxMatiereDuDiplome"));
  case_->SetCaption(Q(EcrAffLibelleMatiereUDuDiplome));
  // The preference is stored first because Actualiser reads it back, both to set the box and to
  // compute the rows.
  case_->OnClick = [this](QObject*) {
    ParametresUtilisateur().DefinirMatiereDuDiplome(case_->Checked());
    Actualiser(0);
  };
  message_ = NouveauMessageAucuneSelection(this, Q(EcrAffLibelleMatiereAucuneSelection));
  panel_ = new QWidget(this);
  panel_->setObjectName(QStringLiteral("PanelAffichageMatierePerso"));
  liste_ = new TQLSkinListe(panel_);
  liste_->setObjectName(QStringLiteral("ListeMatierePerso"));
  TKvdStringList* l = liste_->Liste();
  l->SetFixedRows(FixesMatierePerso);
  PreparerListeEditable(l, {TKvdOption::AvecModification, TKvdOption::AvecSuppression, TKvdOption::AvecMultiSelec});
  l->ShowKvdHint = true;
  liste_->AjouterColonne("1", 30, QString(), nullptr, CelluleMatierePerso, nullptr, TitreMatierePerso);
  liste_->AjouterColonne("2", 130, QString(), nullptr, CelluleMatierePerso, nullptr, TitreMatierePerso);
  liste_->AjouterColonne("3", 240, QString(), nullptr, CelluleMatierePerso, nullptr, TitreMatierePerso);
  // Identifiers are not positions: "5" is the fourth column. Code working by position says 3 (the
  // title, the width in Disposer), code working by identifier says "5" (the hint).
  liste_->AjouterColonne("5", 200, QString(), ModifierMatierePerso, CelluleMatierePerso, nullptr, TitreMatierePerso);
  // Ligne returns null for the title rows and past the end, so neither can be reached.
  liste_->SurAccederAuPremier = [this](TQLSkinListe*, TListCoord c) { return Ligne(c.Y) != nullptr; };
  liste_->SurAvancer = liste_->SurAccederAuPremier;
  // The same test as the menu entry, so that the key and the menu allow the deletion in the same
  // cases.
  liste_->Liste()->SurRequeteSuppression = [this](TKvdCustomAbstractList*, TListCoord) {
    return PeutDepersonnaliser(MatieresSelectionnees(), Diplomes());
  };
  liste_->SurSuppression = [this](TQLSkinListe*) { Depersonnaliser(); };
  liste_->SurAccederHint = [this](TQLSkinListe* s, uint32_t colonne, uint32_t ligne, QString&, int32_t&) {
    const TLigneMatierePerso* l = Ligne(int32_t(ligne));
    // The hint counts columns from 0 and the identifiers from 1: column 3 is asked for as 4 and
    // answers "5".
    if (!l || s->IdentifiantColonneAffichee(int32_t(colonne) + 1) != "5") return QString();
    return PersonnaliseeDeTous(l->matiere, Diplomes()) ? Q(EcrAffMatierePersoDejaMatierePerso) : QString();
  };
  liste_->SurAccederInfoFantome = [this](TQLSkinListe* s, int32_t, int32_t) {
    // The first selected row speaks for the selection. Its number 1 becomes grid row 1 + 2 - 1 =
    // 2, which is lignes_[0].
    const TLigneMatierePerso* l =
        s->NombreSelections() > 0 ? Ligne(int32_t(s->LigneSelectionnee(1)) + FixesMatierePerso - 1) : nullptr;
    return l ? TexteCellulePerso(l->perso) : QString();
  };
  menu_ = new TQLSkinPopupMenu(this);
  menu_->setObjectName(QStringLiteral("MenuMatierePerso"));
  // Rebuilt at each opening, because what is allowed depends on the selection at that moment;
  // without the clear the entries would pile up.
  menu_->OnInitBeforePopup = [this](QObject*) {
    menu_->clear();
    const std::vector<uint32_t> matieres = MatieresSelectionnees(), diplomes = Diplomes();
    menu_->Entree(Q(EcrAffMatiereMenusPersonnalisation), [this] { ChoisirEtPersonnaliser(); })
        ->setEnabled(PeutPersonnaliser(matieres, diplomes));
    menu_->Entree(Q(EcrAffMatiereMenusDepersonnalisation), [this] { Depersonnaliser(); })
        ->setEnabled(PeutDepersonnaliser(matieres, diplomes));
  };
  liste_->SetPopupMenuListe(menu_);
  // Published last, once the members used by the callbacks exist.
  InstanceMatierePerso() = this;
}

TFicheAffichageMatierePerso::~TFicheAffichageMatierePerso() {
  // A newer sheet may have taken the place; clearing it regardless would leave that sheet's cells
  // blank.
  if (InstanceMatierePerso() == this) InstanceMatierePerso() = nullptr;
}

// With 5 rows, grid row 2 gives the first, 6 the last and 7 null. Use the pointer at once: the
// next Actualiser replaces lignes_.
const TLigneMatierePerso* TFicheAffichageMatierePerso::Ligne(int32_t aRow) const {
  const int32_t i = aRow - FixesMatierePerso;
  return i >= 0 && i < int32_t(lignes_.size()) ? &lignes_[size_t(i)] : nullptr;
}

std::vector<uint32_t> TFicheAffichageMatierePerso::Diplomes() const {
  const uint8_t genre = GenreListeCourantPerso();
  std::vector<uint32_t> diplomes;
  if (genre == 0) return diplomes;
  // Several rows may lead to the same diploma, which is kept once at its first place: 7, 9, 7
  // gives 7, 9.
  for (uint32_t lien : InfosListe(genre).SelectionRetenue)
    if (const uint32_t r = ElementDeLaListe(genre, lien);
        r != 0 && std::find(diplomes.begin(), diplomes.end(), r) == diplomes.end())
      diplomes.push_back(r);
  return diplomes;
}

std::vector<uint32_t> TFicheAffichageMatierePerso::MatieresSelectionnees() const {
  std::vector<uint32_t> matieres;
  for (int32_t i = 1; i <= liste_->NombreSelections(); ++i)
    if (const TLigneMatierePerso* l = Ligne(int32_t(liste_->LigneSelectionnee(i)) + FixesMatierePerso - 1))
      matieres.push_back(l->matiere);
  return matieres;
}

QSize TFicheAffichageMatierePerso::CalculerDimensions(TClasseTaille taille, const QRect& disponible, bool&) {
  return DimensionsSelonTaille(taille, disponible, 400, 700, 900);
}

void TFicheAffichageMatierePerso::Disposer(TClasseTaille, const QRect&, const QRect& zone) {
  setGeometry(zone);
  const int32_t hTitre = PlacerTitreEnHaut(*titre_, size());
  // Half the width up to 260 pixels: a sheet 400 wide gives the box 200, one 700 wide gives it
  // 260.
  const int32_t largeurCase = std::min(260, width() / 2);
  case_->setGeometry(width() - largeurCase - 6, (hTitre - 16) / 2, largeurCase, 16);
  panel_->setGeometry(0, hTitre + 6, width(), std::max(0, height() - hTitre - 6));
  liste_->setGeometry(0, 0, panel_->width(), panel_->height());
  message_->setGeometry(0, (height() - hTitre + 6) / 2, width(), 40);
  // The personalised subject takes what the three others leave.
  const int32_t reste = liste_->width() - liste_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 30 - 130 - 240 - 4;
  // A 900-pixel list with a 16-pixel scroll bar leaves 900 - 16 - 400 - 4 = 480. The 30, 130 and
  // 240 repeat the widths declared in the constructor and must change with them.
  liste_->SetLargeurColonne(3, std::max(60, reste));
}

void TFicheAffichageMatierePerso::Actualiser(int32_t) {
  const std::vector<uint32_t> diplomes = Diplomes();
  const bool avec = !diplomes.empty();
  titre_->setVisible(avec);
  panel_->setVisible(avec);
  message_->setVisible(!avec);
  // Without notification, because OnClick calls Actualiser and would come back here.
  case_->SetCheckedSansNotification(ParametresUtilisateur().MatiereDuDiplome());
  if (avec) {
    const uint8_t genre = GenreListeCourantPerso();
    const std::vector<uint32_t>& retenue = InfosListe(genre).SelectionRetenue;
    // One diploma is named, several are counted. The count is that of the retained rows, not of
    // the distinct diplomas: three rows leading to two diplomas give 3.
    const std::string debut = diplomes.size() == 1
                                  ? LibelleDiplomeSelonAffichage(diplomes.front(), false, GA_FicheCours)
                                  : TexteNombreElementsSelection(genre, retenue, int32_t(retenue.size()), false);
    titre_->SetCaption(Q(debut + " - " + Perso_Titre.Texte()));
  }
  // Computed even without a diploma, so that lignes_ does not keep the rows of the previous
  // selection.
  Patienter2(Perso_Traitement.Texte(), [&] {
    lignes_ = LignesMatieresPerso(diplomes, ParametresUtilisateur().MatiereDuDiplome(), GestionVisibiliteActive());
  });
  // Comes after lignes_ is replaced, since the cells look their row up by position.
  liste_->InitialiserNombreLignes(int32_t(lignes_.size()), 2, 1);
}

void TFicheAffichageMatierePerso::Personnaliser(uint32_t perso) {
  for (uint32_t s : MatieresSelectionnees()) {
    const std::vector<uint32_t> diplomes = Diplomes();
    const TCardinalDynArray ressources(diplomes.begin(), diplomes.end());
    Patienter2(Perso_Traitement.Texte(), [&] {
      // A subject picked for itself passes 0, which removes the substitution. The test is made for
      // each subject: picking 12 for subjects 12 and 14 clears the first and shows the second as
      // 12.
      ModifierMatierePersoDuTableauRessources(ressources, s, perso == s ? 0 : perso,
                                              ParametresUtilisateur().MatiereDuDiplome());
    });
  }
  SignalerModificationBase();
  ActualiserAffichageCourant(false, false, false, 1);
}

void TFicheAffichageMatierePerso::ChoisirEtPersonnaliser() {
  // Tested here as well, because the column's edit routine arrives directly, without passing by
  // the menu's disabled entry.
  if (!PeutPersonnaliser(MatieresSelectionnees(), Diplomes())) return;
  const uint32_t choisie = ChoisirMatiere(QRect());
  // 0 means that nothing was picked: the display is refreshed, but no change of the data is
  // signalled.
  if (choisie != 0) Personnaliser(choisie);
  else ActualiserAffichageCourant(false, false, false, 1);
}

void TFicheAffichageMatierePerso::Depersonnaliser() {
  // Copied before the question is asked, so the removal applies to what was selected at that
  // moment.
  const std::vector<uint32_t> matieres = MatieresSelectionnees(), diplomes = Diplomes();
  if (matieres.empty() || diplomes.empty()) return;
  if (AfficherBoiteDeDialogue(true, EcrAffMatiereConfirmationSuppression.Texte(), "", false, 0, 0, 0, nullptr,
                              BoutonsOuiNonPerso, GB_Confirmation) != BD_ReponseOui)
    return;
  Patienter2(Perso_Traitement.Texte(), [&] {
    EnleverMatieresDesRessources(TCardinalDynArray(matieres.begin(), matieres.end()),
                                 TCardinalDynArray(diplomes.begin(), diplomes.end()));
  });
  SignalerModificationBase();
  ActualiserAffichageCourant(false, false, false, 1);
}

void InstallerMatierePerso() {
  // Registers a way to build the sheet, not a sheet: one is created when the frame is asked for,
  // and belongs to the parent it receives.
  EnregistrerCadre("TFicheAffichageMatierePerso",
                   [](QWidget* parent, TAffichage&) -> QWidget* { return new TFicheAffichageMatierePerso(parent); });
}

}  // namespace vt
