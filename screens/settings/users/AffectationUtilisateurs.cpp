/*
 * Shows the users under their profiles in one list and lets the administrator change the
 * assignments by mouse or by deletion. Everything rests on lignes_, which Actualiser reads again
 * from the users base and which the drawing, hint, drag and deletion callbacks index by list row.
 * A mouse press keeps its row in appuyee_; the release hands both rows to Relacher, which moves a
 * user when they differ and opens the users picker when they are the same profile row. Supprimer
 * removes the selected user's assignment. Once a change has been tried, the list is rebuilt, so
 * the rows follow the base and not the gesture.
 */
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "base/users/Utilisateurs.h"
#include "screens/selection/Confirmation.h"
#include "screens/selection/ControleNomme.h"
#include "screens/selection/SelectionUtilisateurs.h"
#include "screens/selection/rules/AffectationUtilisateurs.h"
#include "screens/settings/users/CommunAdministration.h"
#include "screens/settings/users/PagesUtilisateurs.h"
#include "screens/settings/users/TextesAdministration.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {

namespace {

// The name and login of a user, or the name of a profile, cursors put back.
struct TTextes {
  // login stays empty for a profile, and both stay empty when the number is not found.
  std::string login, nom;
};
// The searches move the global cursors, and this runs while cells are being painted. The number
// that was current is noted first and searched again afterwards, or a mere repaint would change
// the record that other code is standing on.
TTextes TextesDe(const TLigneAffectation& l) {
  TTextes t;
  if (l.EstProfil()) {
    const uint32_t courant = XiGroupesUtilisateurs ? XiGroupesUtilisateurs->Numero : 0;
    if (ChercherGroupeUtilisateursParNumero(l.Numero)) t.nom = XiGroupesUtilisateurs->Nom.Texte();
    if (courant) ChercherGroupeUtilisateursParNumero(courant);
  } else {
    const uint32_t courant = XiUtilisateurs ? XiUtilisateurs->Numero : 0;
    if (ChercherUtilisateur(l.Numero)) {
      t.login = LoginCrypteVersChaine(XiUtilisateurs->Login);
      t.nom = XiUtilisateurs->Nom.Texte();
    }
    if (courant) ChercherUtilisateur(courant);
  }
  return t;
}

}  // namespace

// Returns a reference to one static function shared by all instances, so a caller can replace it
// or empty it; Relacher tests for the empty case.
TFicheListesAffectationUtilisateurs::TSelection& TFicheListesAffectationUtilisateurs::SelectionnerUtilisateurs() {
  static TSelection selection = [](QWidget* liste, uint32_t groupe, uint32_t configuration) {
    // The vt:: is needed: inside the class the bare name finds this method, which takes no
    // arguments.
    return vt::SelectionnerUtilisateurs(liste, groupe, configuration);
  };
  return selection;
}

TFicheListesAffectationUtilisateurs::TFicheListesAffectationUtilisateurs(QWidget* parent)
    : TPageAdministration(parent), ajout_(QPixmap::fromImage(ImageColonne(NomImageAjoutItem))) {
  setObjectName("FicheListesAffectationUtilisateurs");
  auto* pile = new QVBoxLayout(this);
  pile->setContentsMargins(0, 0, 0, 0);
  pile->setSpacing(5);
  auto* titre = NouveauTitre(Q(ListesAffectationUtilisateursAffectationUtilisateursDansLesProfils));
  titre->setObjectName("PanelTitreUtilisateurs");
  pile->addWidget(titre);
  liste_ = Nomme(new TQLSkinListe(this), "ListeProfilsUtilEtUtil");
  liste_->setFixedWidth(300);
  pile->addWidget(liste_, 1);

  TKvdStringList* l = liste_->Liste();
  // One title row, so lignes_[r] is shown at list row r + 1; the callbacks below subtract
  // FixedRows() to come back to the index.
  l->SetFixedRows(1);
  l->SetDefaultRowHeight(19);
  l->SetKvdOptions({TKvdOption::AvecSuppression});
  const struct {
    const char* id;
    int32_t largeur;
    const TChaineRessource* titre;
  } colonnes[] = {{"00", 60, &ListesAffectationUtilisateursSupConstCode},
                  {"01", 150, &ListesAffectationUtilisateursSupConstNom}};
  for (const auto& d : colonnes) {
    auto* c = NouvelleColonneAdministration(d.id, d.largeur, Q(*d.titre));
    // The second character of the identifier tells the columns apart: "00" is the code, "01" the
    // name.
    const bool code = d.id[1] == '0';
    c->SurDessinerCellule = [this, code](TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow, const QRect& rect,
                                         TListKvdDrawState) {
      QPainter* p = liste->Canvas();
      const int32_t r = aRow - liste->FixedRows();
      if (!p || r < 0 || r >= int32_t(lignes_.size())) return;
      const TLigneAffectation& ligne = lignes_[size_t(r)];
      const TTextes t = TextesDe(ligne);
      if (ligne.EstProfil()) {
        // A profile row runs in bold over both columns: the second column
        // draws the rest of the name that the first one cut.
        const int32_t gauche = code ? rect.left() : rect.left() - liste->LargeurColonneAffichee(aCol - 1) - 1;
        QFont gras = p->font();
        gras.setBold(true);
        // The save and restore keep the bold font and the clip from reaching the cells drawn next.
        p->save();
        p->setClipRect(rect);
        p->setFont(gras);
        if (code) p->drawPixmap(gauche + 4, rect.top() + 4, ajout_);
        // Both cells draw the whole name from the same origin, each clipped to itself. With the
        // first cell at 0 and shown 60 wide, the second starts at 61 and its gauche is 61 - 60 - 1
        // = 0, so the text begins at 20 in both.
        p->drawText(QRect(gauche + 20, rect.top(), 400, rect.height()), Qt::AlignVCenter | Qt::AlignLeft, Q(t.nom));
        p->restore();
        return;
      }
      p->drawText(rect.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                  "     " + Q(code ? t.login : t.nom));
    };
    liste_->AjouterInfoColonne(c);
  }
  // Refuses rows past the last line: with 3 lines and one title row, row 4 gives 3 < 3, false.
  liste_->SurAccederAuPremier = [this](TQLSkinListe* s, TListCoord c) {
    return c.Y - s->Liste()->FixedRows() < int32_t(lignes_.size());
  };
  liste_->SurAvancer = liste_->SurAccederAuPremier;
  // Only a user's assignment is deleted here. The Delete key on a profile
  // row says where the profile is deleted; a press held on it (which asks
  // the same before a deleting drag) stays quiet, as its release opens the
  // users picker.
  liste_->SurRequeteSuppression = [this](TQLSkinListe* s, TListCoord c) {
    const int32_t r = c.Y - s->Liste()->FixedRows();
    if (r < 0 || r >= int32_t(lignes_.size())) return false;
    if (!lignes_[size_t(r)].EstProfil()) return true;
    if (s->Liste()->SuppressionParClavier())
      AfficherInformation(ListesAffectationUtilisateursProfilNonSupprimable.Texte());
    return false;
  };
  liste_->SurSuppression = [this](TQLSkinListe*) { Supprimer(); };
  liste_->SurAccederInfoFantome = [this](TQLSkinListe* s, int32_t, int32_t aRow) {
    const int32_t r = aRow - s->Liste()->FixedRows();
    if (r < 0 || r >= int32_t(lignes_.size())) return QString();
    const TTextes t = TextesDe(lignes_[size_t(r)]);
    return Q(t.nom.empty() ? t.login : t.nom);
  };
  liste_->OnMouseDown = [this](TQLSkinListe*, QMouseEvent* e) { appuyee_ = LigneSousPoint(e->position().toPoint()); };
  liste_->OnMouseUp = [this](TQLSkinListe* s, QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    // A release outside the rows' area abandons the gesture, so a drag that leaves the list moves
    // nobody.
    if (!s->Liste()->viewport()->rect().contains(p)) return;
    Relacher(appuyee_, LigneSousPoint(p));
  };
  Actualiser();
}

// Gives a line number counted from 1, with 0 for the title row or a point below the last line.
// With one title row, cell row 1 gives 1 - 1 + 1 = 1, which is lignes_[0].
int32_t TFicheListesAffectationUtilisateurs::LigneSousPoint(const QPoint& p) const {
  TKvdStringList* l = liste_->Liste();
  const TListCoord c = l->SourisVersCellule(p.x(), p.y());
  const int32_t ligne = c.Y - l->FixedRows() + 1;
  return ligne >= 1 && ligne <= int32_t(lignes_.size()) ? ligne : 0;
}

// lignes_ is replaced before the row count is set, because the callbacks index it by row. The
// explicit update repaints the rows even when their number has not changed. References into
// lignes_ taken before this call are no longer valid.
void TFicheListesAffectationUtilisateurs::Actualiser() {
  lignes_ = LignesAffectation(NumeroProfilCourant());
  liste_->InitialiserNombreLignes(int32_t(lignes_.size()), 0, 0);
  liste_->Liste()->viewport()->update();
}

// Both arguments are line numbers as LigneSousPoint gives them; 0 on either side cancels the
// gesture. Different lines mean a drag, the same line a click.
void TFicheListesAffectationUtilisateurs::Relacher(int32_t ligneAppuyee, int32_t ligneRelachee) {
  if (ligneAppuyee < 1 || ligneRelachee < 1) return;
  const uint32_t configuration = NumeroProfilCourant();
  if (ligneAppuyee != ligneRelachee) {
    const TLigneAffectation& de = lignes_[size_t(ligneAppuyee - 1)];
    const uint32_t utilisateur = de.Numero;
    // A target of 0 means that this drop assigns nothing; the list is then just rebuilt.
    const uint32_t profil = ProfilCibleGlisser(lignes_, size_t(ligneAppuyee - 1), size_t(ligneRelachee - 1));
    // The users base refuses a user without the administrator mark in an
    // administration profile: the planner learns why his user did not move.
    if (profil && !AffecterUtilisateur(utilisateur, profil, configuration)) {
      // Starts at 1 so that a user who cannot be found gets the general message and is not
      // reported as lacking the administrator mark.
      uint8_t marque = 1;
      const uint32_t courant = XiUtilisateurs ? XiUtilisateurs->Numero : 0;
      if (ChercherUtilisateur(utilisateur)) marque = XiUtilisateurs->AdministrateurPotentiel;
      if (courant) ChercherUtilisateur(courant);
      AfficherInformation(GroupeAdministration(profil) && !marque
                              ? ListesAffectationUtilisateursAdministrateurNonAutorise.Texte()
                              : ListesAffectationUtilisateursAffectationNonEnregistree.Texte(),
                          EcranSelectionAffectationImpossible.Texte());
    }
    Actualiser();
    return;
  }
  // A click ends an entry in progress and does nothing else.
  if (SaisieEnCours(true)) return;
  const TLigneAffectation& ligne = lignes_[size_t(ligneRelachee - 1)];
  if (!ligne.EstProfil() || !SelectionnerUtilisateurs()) return;
  SelectionnerUtilisateurs()(liste_, ligne.Numero, configuration);
  // The picker may have changed the assignments. ligne refers into lignes_ and must not be read
  // after this call.
  Actualiser();
}

// Works on exactly one selected user row. The row number counts from 1, hence lignes_[r - 1], and
// a profile row is refused here again.
void TFicheListesAffectationUtilisateurs::Supprimer() {
  if (liste_->NombreSelections() != 1) return;
  const uint32_t r = liste_->LigneSelectionnee(1);
  if (r < 1 || r > lignes_.size() || lignes_[r - 1].EstProfil()) return;
  const uint32_t configuration = NumeroProfilCourant();
  const uint32_t utilisateur = lignes_[r - 1].Numero;
  // The assignment of this user for the configuration, deleted once the walk is over.
  uint32_t affectation = 0;
  ParcourirAffectations([&] {
    // An assignment's Profil is compared with the current configuration, not with the users
    // profile shown above the row, so his assignments for other configurations are left alone.
    if (XiAffectations->Utilisateur != utilisateur || XiAffectations->Profil != configuration) return false;
    affectation = XiAffectations->Numero;
    return true;
  });
  // The deletion acts on the current record, so the assignment is searched again by its number
  // first; 0 means none was found.
  if (affectation && ChercherAffectationParNumero(affectation)) SupprimerAffectationCourante(true);
  // The selection is by row, and the rows shift after a deletion: kept, it could designate another
  // user.
  liste_->ViderSelection();
  Actualiser();
}

}  // namespace vt
