/*
 * Shows whose visibility preferences are in force for data filtering and lets a click switch them.
 * LignesFiltrage rebuilds the rows from the preference table into lignes_, which the list's paint
 * and click callbacks read by position, so Actualiser renews lignes_ and the list's row count
 * together. A click goes through SurSelection to BasculerLigne, which updates the entry, applies
 * or withdraws the preferences, reloads the rows and filters again. The check box takes a shorter
 * path: it stores the user's setting, then filters.
 */
#include "screens/settings/preferences/ReductionListe.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/users/Utilisateurs.h"
#include "data/commun/TableEntite.h"
#include "data/visibilite/SupPreferenceVisibilite.h"
#include "database/xi/Xi.h"
#include "foundation/text/LoginCrypte.h"
#include "screens/settings/establishment/CommunEtablissement.h"
#include "screens/settings/users/CommunAdministration.h"
#include "ui/lists/core/InfoColonne.h"
#include "ui/lists/core/ListeAbstraite.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/CommandesVisibilite.h"
#include "ui/lists/tabs/VisibiliteDonnees.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/forms/GroupBox.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {

// The lists filtered again from the flags and the user's setting.
void FiltrerDonnees() { TCommandesVisibilite(PortVisibiliteDonnees()).ActualiserVisibiliteListes(); }

}  // namespace

// The sort is stable, so two rows of the same genre whose names compare equal stay in the order in
// which they were gathered.
void TrierLignesFiltrage(std::vector<TypeLigneFiltrage>& lignes) {
  std::stable_sort(lignes.begin(), lignes.end(), [](const TypeLigneFiltrage& a, const TypeLigneFiltrage& b) {
    if (a.genre != b.genre) return a.genre < b.genre;
    return QString::localeAwareCompare(Q(a.nom).toCaseFolded(), Q(b.nom).toCaseFolded()) < 0;
  });
}

std::vector<TypeLigneFiltrage> LignesFiltrage() {
  std::vector<TypeLigneFiltrage> lignes;
  if (!XiPreferenceVisibilite) return lignes;
  // The searches in the loop leave what they find under the tables' shared cursors, hence a
  // TPositionXi on each of the three tables for the length of the function.
  TPositionXi entrees(XiPreferenceVisibilite), utilisateurs(XiUtilisateurs), groupes(XiGroupesUtilisateurs);
  const uint32_t n = XiNombre(XiPreferenceVisibilite);
  // Ranks in the table start at 1, so the last one is n itself. A read that answers 0 ends the
  // loop and the rows gathered so far are kept.
  for (uint32_t rang = 1; rang <= n; ++rang) {
    TypePreferenceVisibilite e{};
    if (XiLireRang(XiPreferenceVisibilite, 1, rang, &e) == 0) break;
    TypeLigneFiltrage l;
    l.genre = e.Genre;
    l.numero = e.Numero;
    l.actif = e.Affiche != 0;
    if (e.Genre == PV_Groupe) {
      // The order of the tests matters: the search places the group under the cursor, and the
      // Genre read after it is that group's.
      if (!XiGroupesUtilisateurs || !ChercherGroupeUtilisateursParNumero(e.Numero) ||
          XiGroupesUtilisateurs->Genre == TypeGenreGroupeUtilisateurs::GG_Consultation)
        continue;
      l.nom = XiGroupesUtilisateurs->Nom.Texte();
      // The comparison takes the row's state, so l.actif has to be set before this point.
      l.personnalise = ExisteEcartVisibiliteGroupe(e.Numero, l.actif);
    } else if (e.Genre == PV_Utilisateur) {
      if (!XiUtilisateurs || !ChercherUtilisateur(e.Numero)) continue;
      // The name in clear serves for the sort, the display and later as the argument of the
      // command in BasculerLigne.
      l.nom = LoginCrypteVersChaine(XiUtilisateurs->Login);
      l.personnalise = ExisteEcartVisibiliteUtilisateur(l.nom, l.actif);
    } else {
      continue;
    }
    lignes.push_back(std::move(l));
  }
  TrierLignesFiltrage(lignes);
  return lignes;
}

TFicheReductionListe::TFicheReductionListe(QWidget* parent) : QWidget(parent) {
  setObjectName("FicheReductionListe");
  setWindowTitle(Q(EcrParametrePreferenceDonneesFiltrageDonnees));
  auto* groupe = new TQLSkinGroupBox(this);
  groupe->setObjectName("GBReductionListe");
  groupe->SetCaption(" " + Q(EcrParametrePreferenceDonneesCommentaireFiltrageDonnees3) + " ");
  groupe->setGeometry(0, 0, 440, 250);
  filtrage_ = CaseACocher(Q(EcrParametrePreferenceDonneesActiverFiltrageDonnees2.Texte() + " " +
                            EcrParametrePreferenceDonneesActiverFiltrageDonnees3.Texte()),
                          groupe);
  filtrage_->setObjectName("CBRessourcesVisualisables");
  filtrage_->setGeometry(10, 20, QFontMetrics(font()).horizontalAdvance(filtrage_->text()) + 40, 22);
  // Showing the stored setting is not a change by the user, so no notification is wanted here.
  filtrage_->SetCheckedSansNotification(ParametresUtilisateur().RessourcesVisualisables() != 0);
  auto* commentaire = new QLabel(Q(EcrParametrePreferenceDonneesCommentaireFiltrageDonnees), groupe);
  commentaire->setObjectName("LabelCommentaireFiltrage");
  commentaire->setGeometry(10, 44, 420, 18);
  auto* commentaire2 = new QLabel(Q(EcrParametrePreferenceDonneesCommentaireFiltrageDonnees2), groupe);
  commentaire2->setObjectName("LabelCommentaireFiltrage2");
  commentaire2->setGeometry(10, 62, 420, 18);
  liste_ = new TQLSkinListe(groupe);
  liste_->setObjectName("ListeGroupesUtilisateurs");
  liste_->setGeometry(10, 84, 300, 140);
  personnalise_ = new QLabel(Q(EcrParametrePreferenceDonneesAfichagePersonnalise), groupe);
  personnalise_->setObjectName("LabelAffichagePersonnalise");
  personnalise_->setGeometry(10, 228, 420, 18);

  TKvdStringList* l = liste_->Liste();
  l->SetFixedRows(0);
  l->SetDefaultRowHeight(19);
  // Gives the row shown on a grid line, or null outside the data. The pointer leads into lignes_,
  // so it holds only until Actualiser replaces the vector.
  auto ligne = [this](int32_t aRow) -> const TypeLigneFiltrage* {
    const int32_t r = aRow - liste_->Liste()->FixedRows();
    return r < 0 || r >= int32_t(lignes_.size()) ? nullptr : &lignes_[size_t(r)];
  };
  // Every cell white, then what its column shows of the row.
  auto colonne = [this, ligne](const char* id, int32_t largeur, auto dessiner) {
    auto* c = NouvelleColonneAdministration(id, largeur, QString());
    // Both helpers are captured by copy: they are locals of the constructor, while this callback
    // runs at each later painting.
    c->SurDessinerCellule = [ligne, dessiner](TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect,
                                              TListKvdDrawState) {
      QPainter* p = liste->Canvas();
      const TypeLigneFiltrage* e = ligne(aRow);
      if (!p || !e) return;
      p->fillRect(rect, Qt::white);
      dessiner(*p, *e, rect);
    };
    liste_->AjouterInfoColonne(c);
  };
  colonne("1", 30, [](QPainter& p, const TypeLigneFiltrage& e, const QRect& rect) {
    if (!e.actif) return;
    // The image is made at the first ticked cell painted and reused by the following ones.
    static const QPixmap coche = ImageCocheVerte();
    // Centres the tick: in a 30 x 19 cell at the origin, whose centre is (14, 9), a 16 x 16 image
    // starts at (6, 1).
    p.drawPixmap(QRect(QPoint(0, 0), coche.size()).translated(rect.center() - QPoint(coche.width() / 2, coche.height() / 2)),
                 coche);
  });
  colonne("2", 240, [](QPainter& p, const TypeLigneFiltrage& e, const QRect& rect) {
    // Pen and font are changed on the painter the list shares between its cells, so they are put
    // back afterwards.
    p.save();
    p.setPen(Qt::black);
    QFont f = p.font();
    f.setBold(false);
    f.setItalic(false);
    p.setFont(f);
    p.drawText(rect.adjusted(3, 3, -3, -3), Qt::AlignVCenter | Qt::AlignLeft, Q(e.nom) + (e.personnalise ? " *" : ""));
    p.restore();
  });
  // Keeps the selection on lines that have a row behind them; the next callback reuses the same
  // test for moving on.
  liste_->SurAccederAuPremier = [ligne](TQLSkinListe*, TListCoord c) { return ligne(c.Y) != nullptr; };
  liste_->SurAvancer = liste_->SurAccederAuPremier;
  // The line is read before the selection is emptied, then lowered by one because lignes_ counts
  // from 0. With nothing left selected, a row behaves as a switch rather than a lasting choice.
  liste_->SurSelection = [this](TQLSkinListe* s) {
    if (s->NombreSelections() != 1) return;
    const int32_t rang = int32_t(s->LigneSelectionnee(1)) - 1;
    s->ViderSelection();
    BasculerLigne(rang);
  };

  connect(filtrage_, &QAbstractButton::clicked, this, [this] {
    // The setting must be stored first, since the filtering that follows reads it.
    ParametresUtilisateur().DefinirRessourcesVisualisables(filtrage_->isChecked() ? 1 : 0);
    FiltrerDonnees();
  });
  // Comes last because it needs the list, its columns and the legend label to exist.
  Actualiser();
}

void TFicheReductionListe::Actualiser() {
  lignes_ = LignesFiltrage();
  liste_->InitialiserNombreLignes(int32_t(lignes_.size()), 0, 0);
  liste_->Liste()->viewport()->update();
  // The label explains the star drawn after a name, so it shows only while at least one row
  // carries one.
  personnalise_->setVisible(
      std::any_of(lignes_.begin(), lignes_.end(), [](const TypeLigneFiltrage& l) { return l.personnalise; }));
}

void TFicheReductionListe::BasculerLigne(int32_t rang) {
  if (rang >= 0 && rang < int32_t(lignes_.size())) {
    // A copy, so that the state and name from before the click stay available while the tables
    // change; !l.actif below is thus the new state throughout.
    const TypeLigneFiltrage l = lignes_[size_t(rang)];
    bool existe = false;
    {
      TPositionXi utilisateurs(XiUtilisateurs), groupes(XiGroupesUtilisateurs), entrees(XiPreferenceVisibilite);
      // The group or user may have gone since the rows were read, so it is searched again. The
      // search also sets the cursor on which ChercherPreferenceCourante depends, as that call
      // receives the genre and no number.
      existe = l.genre == PV_Groupe ? ChercherGroupeUtilisateursParNumero(l.numero) : ChercherUtilisateur(l.numero);
      if (existe && ChercherPreferenceCourante(l.genre)) ModifierPreferenceCourante(!l.actif);
    }
    TCommandesVisibilite commandes(PortVisibiliteDonnees());
    // Withdrawn when it was in force, applied when it was not.
    if (l.genre == PV_Groupe) commandes.RendreVisibleParGroupe(!l.actif, l.nom);
    else commandes.RendreVisibleParUtilisateur(!l.actif, l.nom);
    // Reads the rows again rather than flipping one flag, because the star of a row depends on its
    // state too.
    Actualiser();
  }
  // Also reached when the rank is outside the rows: nothing is switched then, but the repainting
  // and the filtering still take place.
  liste_->Liste()->viewport()->update();
  FiltrerDonnees();
}

}  // namespace vt
