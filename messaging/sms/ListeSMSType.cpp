/*
 * Shows the model SMS in a skinned list and turns what the user does there into changes of the
 * models. The display table supplies the rows, and the list's callbacks convert their row numbers
 * into table positions before reading it. A typed label goes through Modifier to
 * ModifierLibelleSMSType, which renames or creates the model and reports a refusal. The owner is
 * told through callbacks and has to refill the list itself after a change. A shared flag keeps
 * SurSelection silent while code, not the user, changes the selection.
 */
#include "messaging/sms/ListeSMSType.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <algorithm>

#include "base/users/DroitsFonctionnels.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "messaging/letters/FichesCourriers.h"
#include "messaging/letters/ListesCourriers.h"
#include "messaging/rules/EnvoiSMS.h"
#include "screens/selection/FicheSelection.h"
#include "ui/lists/core/InfoColonne.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/Couleurs.h"

namespace vt {

namespace {

const TChaineRessource ListeSMS_Nouveau{"SupConstNouveau1", "Nouveau"};
const TChaineRessource ListeSMS_Cliquez{"EcrListeSMSCliquez", "Cliquez ici pour créer un SMS type"};
const TChaineRessource ListeSMS_NomDejaDansLaListe{"SupConstCe_nom_est_deja_dans_la_liste",
                                                   "Ce nom est déjà dans la liste."};
const TChaineRessource ListeSMS_Categorie{"SupConstCategorie", "Catégorie"};

}  // namespace

// The list and the table are kept by pointer and reference and the callbacks capture this object,
// so all three must stay alive as long as the list can call back.
TListeSMSType::TListeSMSType(TQLSkinListe* liste, TTableAffSMSType& table, bool avecGenre, bool multiple)
    : liste_(liste), table_(table), avecGenre_(avecGenre) {
  const bool droit = DroitLettresEtSMSTypes();
  TKvdOptions options;
  if (multiple) options.Inclure(TKvdOption::AvecMultiSelec);
  // With the right, models are created, renamed and deleted in the list.
  if (droit) {
    options.Inclure(TKvdOption::AvecCreation);
    options.Inclure(TKvdOption::AvecModification);
    options.Inclure(TKvdOption::AvecSuppression);
  }
  PreparerListeCourriers(liste_, options);
  liste_->SetLibelleCreationCourt(Q(ListeSMS_Nouveau));
  liste_->SetLibelleCreationLong(Q(ListeSMS_Cliquez));
  // Without the kind there is a single column of 230; with it, label and kind take 120 each.
  for (int32_t colonne = 1; colonne <= (avecGenre_ ? 2 : 1); ++colonne) {
    auto* c = new TInfoColonneCallbacks(TypeChaineCourte30::De(std::to_string(colonne)), avecGenre_ ? 120 : 230,
                                        colonne, Q(colonne == 1 ? ColCourrierLibelle : ColCourrierCategorie));
    c->ProcDessinerTitre = DessinerTitreLibelle;
    c->SurDessinerCellule = [this, colonne](TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect,
                                            TListKvdDrawState etat) {
      QPainter* p = liste->Canvas();
      // List rows count the fixed rows while table positions start at 1: with 2 fixed rows, row 2
      // is position 1 and row 5 is position 4.
      const TAffSMSType* ligne = table_.LigneAffichee(aRow - liste->FixedRows() + 1);
      if (!p || !ligne) return;
      p->save();
      QString texte;
      if (ligne->LigneCumul()) {
        // The kind's header: bold, on the list's first level colour, its
        // text in the label's column.
        QFont f = p->font();
        f.setBold(true);
        p->setFont(f);
        // A selected header skips this fill, which would otherwise cover its selection colour.
        if (!etat.Contient(TListKvdDrawStateItem::gdSelected))
          p->fillRect(rect, VersQColor(TQLSkinListe::CouleurNiveau(liste, 1, 1)));
        if (colonne == 1) texte = Q(TTableAffSMSType::LibelleGenre(ligne->GenreDestinataire));
      } else {
        texte = Q(colonne == 1 ? ligne->Libelle : TexteGenreSMS(ligne->GenreDestinataire));
      }
      p->drawText(rect.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft, texte);
      p->restore();
    };
    if (colonne == 1) {
      c->Modifiable = droit;
      c->SurModifier = [this](TKvdCustomAbstractList*, int32_t, int32_t aRow, TypeToucheDeValidation& touche,
                              bool& continuer) { Modifier(aRow, touche, continuer); };
    }
    liste_->AjouterInfoColonne(c);
  }
  // Headers are neither selected, changed nor deleted.
  const auto modele = [this](TQLSkinListe* s, TListCoord c) { return ModeleDeLigne(c.Y - s->Liste()->FixedRows() + 1) != 0; };
  liste_->SurAccederAuPremier = modele;
  liste_->SurAvancer = modele;
  liste_->SurRequeteCreation = [](TQLSkinListe*, TListCoord) { return DroitLettresEtSMSTypes(); };
  // The right is asked again at each request, whereas the options above were fixed when the list
  // was built.
  liste_->SurRequeteModification = [modele](TQLSkinListe* s, TListCoord c) {
    return DroitLettresEtSMSTypes() && modele(s, c);
  };
  liste_->SurRequeteSuppression = liste_->SurRequeteModification;
  liste_->SurSelection = [this](TQLSkinListe*) {
    if (!remplissage_ && SurSelection) SurSelection();
  };
  // Nothing is deleted here: the request is passed to the owner, and without a handler it has no
  // effect.
  liste_->SurSuppression = [this](TQLSkinListe*) {
    if (SurSuppression) SurSuppression();
  };
  // A row's hint: its label and its kind.
  liste_->ShowHint = true;
  liste_->SurAccederHint = [this](TQLSkinListe* s, uint32_t, uint32_t ligne, QString&, int32_t&) {
    const TAffSMSType* l = table_.LigneAffichee(int32_t(ligne) - s->Liste()->FixedRows() + 1);
    return l && !l->LigneCumul() ? Q(l->Libelle + " - " + TexteGenreSMS(l->GenreDestinataire)) : QString();
  };
  liste_->SurAutoriserHint = [](TQLSkinListe*, uint32_t, const QString&) { return true; };
}

void TListeSMSType::Remplir() {
  remplissage_ = true;
  liste_->ViderSelection();
  const TKvdStringList* l = liste_->Liste();
  // The current top row is handed back as a position so that a refill keeps the scroll place: with
  // 2 fixed rows and row 7 on top, 7 - 2 + 1 = 6. The floor of 1 covers a top row that falls
  // within the fixed ones.
  liste_->InitialiserNombreLignes(table_.NombreLignesAffichees(), 2, std::max(1, l->LigneHaut() - l->FixedRows() + 1));
  liste_->Liste()->viewport()->update();
  remplissage_ = false;
}

uint32_t TListeSMSType::ModeleDeLigne(int32_t position) const {
  const TAffSMSType* l = table_.LigneAffichee(position);
  return l ? l->NumeroArticle : 0;
}

std::vector<uint32_t> TListeSMSType::ModelesSelectionnes() const {
  std::vector<uint32_t> s;
  // LigneSelectionnee is used directly as a table position, so no fixed rows are taken off, unlike
  // in the drawing callback. Headers give 0 and are dropped.
  for (int32_t i = 1; i <= liste_->NombreSelections(); ++i)
    if (const uint32_t n = ModeleDeLigne(int32_t(liste_->LigneSelectionnee(i)))) s.push_back(n);
  std::sort(s.begin(), s.end());
  return s;
}

// With several models selected this is the lowest model number, not the topmost row, since the
// selection is sorted by number.
uint32_t TListeSMSType::ModeleSelectionne() const {
  const std::vector<uint32_t> s = ModelesSelectionnes();
  return s.empty() ? 0 : s.front();
}

void TListeSMSType::SelectionnerModeles(const std::vector<uint32_t>& modeles) {
  remplissage_ = true;
  liste_->ViderSelection();
  // Model 0 and models without a shown row give position 0 and are passed over.
  for (uint32_t m : modeles)
    if (const int32_t p = m ? table_.PositionDe(m) : 0) liste_->AjouterSelection(uint32_t(p));
  liste_->MontrerSelection();
  liste_->Liste()->viewport()->update();
  remplissage_ = false;
}

std::vector<std::string> TListeSMSType::Textes() const {
  std::vector<std::string> textes;
  for (int32_t p = 1; p <= table_.NombreLignesAffichees(); ++p) {
    // Dereferenced without a test: each position from 1 to NombreLignesAffichees must have a row.
    const TAffSMSType& l = *table_.LigneAffichee(p);
    textes.push_back(l.LigneCumul() ? TTableAffSMSType::LibelleGenre(l.GenreDestinataire) : l.Libelle);
  }
  return textes;
}

void TListeSMSType::Modifier(int32_t aRow, TypeToucheDeValidation& touche, bool& continuer) {
  continuer = false;
  TKvdStringList* l = liste_->Liste();
  // The creation row is the last fixed row, just above the data: with 2 fixed rows it is row 1.
  const bool creation = aRow == l->FixedRows() - 1 && DroitLettresEtSMSTypes();
  const uint32_t modele = creation ? 0 : ModeleDeLigne(aRow - l->FixedRows() + 1);
  if (!creation && !modele) return;
  const QRect rect = l->RectangleCellule(0, aRow);
  QString texte = creation ? QString() : Q(TSMSType::Libelle(modele));
  if (!SaisirTexteDansListe(l, rect, texte, touche, {}, 0, 40)) return;
  // The cell's bottom left corner is converted to screen coordinates, so that the menu of kinds
  // opens just under the typed label.
  const uint32_t fait =
      ModifierLibelleSMSType(liste_, l->viewport()->mapToGlobal(rect.bottomLeft()), table_, modele, texte.toStdString());
  // A cancelled entry, an unchanged label or a refusal gives 0 or returns earlier, and the owner
  // is not called.
  if (fait && SurLibelle) SurLibelle(fait, creation);
}

uint32_t ModifierLibelleSMSType(QWidget* parent, const QPoint& menu, const TTableAffSMSType& table, uint32_t modele,
                                std::string texte) {
  if (!DroitLettresEtSMSTypes()) return 0;
  while (!texte.empty() && texte.back() == ' ') texte.pop_back();
  // Trailing spaces are gone by now, so a label made of spaces alone ends here as no entry,
  // without a message.
  if (texte.empty()) return 0;
  uint32_t resultat = 0;
  if (modele) {
    if (texte == TSMSType::Libelle(modele)) return 0;
    if (TSMSType::ModifierLibelle(modele, texte)) resultat = modele;
  } else {
    // The creation row's short label typed as it stands counts as no entry, so no model gets that
    // name from here.
    if (texte == ListeSMS_Nouveau.Texte()) return 0;
    int32_t genre = -1;
    const std::set<int32_t>& genres = table.Genres();
    if (genres.size() == 1) {
      genre = *genres.begin();
    } else {
      // Several kinds shown: the planner picks the new model's.
      QMenu choix(parent);
      choix.setTitle(Q(ListeSMS_Categorie));
      for (int32_t g : genres) choix.addAction(Q(TexteGenreSMS(g)))->setData(g);
      if (QAction* a = choix.exec(menu)) genre = a->data().toInt();
    }
    // Still -1 when the menu was closed without a choice: nothing is created and no refusal is
    // shown.
    if (genre < 0) return 0;
    uint32_t cree = 0;
    if (TSMSType::Creer(genre, 0, texte, cree)) {
      // A group without a default takes the new model as its default; an existing default is kept.
      if (!TSMSType::GroupeAvecDefaut(genre, 0)) TSMSType::ModifierEstDefaut(cree, true);
      resultat = cree;
    }
  }
  // Reached with 0 when TSMSType turned down the rename or the creation; the cases that deserve no
  // message have already returned.
  if (!resultat) {
    QApplication::beep();
    AfficherBoiteDeDialogue(true, ListeSMS_NomDejaDansLaListe.Texte(), "", false, 0, 0, 0, nullptr, BD_OK, GB_Alerte);
  }
  return resultat;
}

}  // namespace vt
