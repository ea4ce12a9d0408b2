#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <filesystem>

#include "base/users/Utilisateurs.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/Format.h"
#include "screens/selection/Confirmation.h"
#include "screens/selection/ControleNomme.h"
#include "screens/settings/users/PagesUtilisateurs.h"
#include "screens/settings/users/TextesAdministration.h"
#include "screens/settings/users/CommunAdministration.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {

namespace {

constexpr int32_t LongueurCode = 2, LongueurNom = 32, LongueurMotDePasse = 12;
// What the password column shows for a password that is set: its length is
// not known and must not be guessed from the screen.
constexpr const char* MasqueMotDePasse = "********";



// Reads the user, changes him and saves him; false when he is gone or the
// change is refused by the users base.
bool ChangerUtilisateur(uint32_t numero, const std::function<void(TypeUtilisateur&)>& changer) {
  if (!ChercherUtilisateur(numero)) return false;
  TypeUtilisateur u = *XiUtilisateurs;
  changer(u);
  return ModifierUtilisateur(u);
}

}  // namespace

TFicheListeUtilisateurs::TFicheListeUtilisateurs(QWidget* parent)
    : TPageAdministration(parent), coche_(ImageCocheVerte()), verrou_(ImageVerrouRouge()) {
  setObjectName("FicheListeUtilisateurs");
  auto* pile = new QVBoxLayout(this);
  pile->setContentsMargins(0, 0, 0, 0);
  pile->setSpacing(5);
  pile->addWidget(NouveauTitre(Q(SupConstUtilisateurs1)));
  liste_ = Nomme(new TQLSkinListe(this), "ListeUtilisateurs");
  pile->addWidget(liste_, 1);
  auto* boutons = new QGridLayout;
  const TChaineRessource* textes[4] = {&ListeUtilisateursRecupererUtilisateursVT70,
                                       &ListeUtilisateursRecupererUtilisateursVT60,
                                       &ListeUtilisateursRecupererUtilisateursVT50,
                                       &ListeUtilisateursRecupererUtilisateursVT40};
  // The files that the earlier installations kept their users in.
  static const char* const fichiers[4] = {"C:\\VELTARO 2009\\Veltaro2009.Profils",
                                          "C:\\VELTARO 2008\\Vodizuza2008.Profils",
                                          "C:\\VELTARO 2007\\Rivadozo2007.Profils",
                                          "C:\\VELTARO 2006\\Zizuviru2006.Profils"};
  for (int i = 0; i < 4; ++i) {
    recuperer_[size_t(i)] = new TQLbsSkinButton(this);
    recuperer_[size_t(i)]->setObjectName(QString("BtnRecupererPRS%1").arg(70 - 10 * i));
    recuperer_[size_t(i)]->SetCaption(Q(*textes[i]));
    recuperer_[size_t(i)]->setFixedSize(recuperer_[size_t(i)]->fontMetrics().horizontalAdvance(Q(*textes[i])) + 24, 25);
    boutons->addWidget(recuperer_[size_t(i)], i / 2, i % 2);
    const std::string fichier = fichiers[i];
    connect(recuperer_[size_t(i)], &QAbstractButton::clicked, this, [this, fichier] { RecupererProfil(fichier); });
  }
  boutons->setColumnStretch(2, 1);
  pile->addLayout(boutons);

  PreparerListeAdministration(liste_, Q(EcrListeUtilisateursCliquez), Q(EcrListeUtilisateursCliquez));
  liste_->ShowHint = true;
  DeclarerColonnes();
  liste_->SurAccederAuPremier = [this](TQLSkinListe*, TListCoord c) {
    return Ligne(c.Y) != nullptr;
  };
  liste_->SurAvancer = liste_->SurAccederAuPremier;
  liste_->SurSuppression = [this](TQLSkinListe*) { Supprimer(); };
  // The tick and the lock change with one click; a double click edits nothing more.
  liste_->OnMouseDown = [this](TQLSkinListe* s, QMouseEvent* e) {
    if (e->type() != QEvent::MouseButtonPress || e->button() != Qt::LeftButton) return;
    const TListCoord c = s->Liste()->SourisVersCellule(e->position().toPoint().x(), e->position().toPoint().y());
    if (c.Y < s->Liste()->FixedRows() || !Ligne(c.Y)) return;
    const QString id = s->IdentifiantColonneAffichee(c.X + 1);
    if (id != "02" && id != "04") return;
    Basculer(id == "02" ? TColonneUtilisateur::Administrateur : TColonneUtilisateur::Verrou, c.Y);
  };
  liste_->SurAccederInfoFantome = [this](TQLSkinListe*, int32_t, int32_t r) {
    const TLigne* ligne = Ligne(r);
    return !ligne ? QString() : Q(ligne->Nom.empty() ? ligne->Login : ligne->Nom);
  };
  // An entry walks down its column to the next row where that value is empty.
  liste_->SurContinuerEdition = [this](TKvdCustomAbstractList* liste, TListCoord c, TypeToucheDeValidation t,
                                       TListCoord& offset) {
    if (c.Y < liste->FixedRows()) return liste->ContinuerEditionParDefaut(c, t, offset);
    const QString id = liste_->IdentifiantColonneAffichee(c.X + 1);
    for (int32_t y = c.Y + 1; const TLigne* l = Ligne(y); ++y) {
      const bool vide = id == "00" ? l->Login.empty() : id == "01" ? l->Nom.empty() : !l->MotDePasseDefini;
      if (vide) {
        offset = {0, y - c.Y};
        return;
      }
    }
    offset = {0, 1 << 20};
  };
  Actualiser();
}

void TFicheListeUtilisateurs::DeclarerColonnes() {
  struct TDecrite {
    const char* id;
    int32_t largeur;
    const TChaineRessource* titre;
    TColonneUtilisateur colonne;
    const TChaineRessource* bulle;
  };
  const TDecrite colonnes[] = {
      {"00", 60, &EcrListeUtilisateursCode, TColonneUtilisateur::Code, nullptr},
      {"01", 160, &ListeUtilisateursSupConstNom, TColonneUtilisateur::Nom, nullptr},
      {"02", 32, &ListeUtilisateursSupConstAdministrateurs, TColonneUtilisateur::Administrateur,
       &ListeUtilisateursAutorisesAdministrateurs},
      {"03", 160, &EcrListeUtilisateursMotDePasse, TColonneUtilisateur::MotDePasse, nullptr},
      {"04", 20, &EcrListeUtilisateursV, TColonneUtilisateur::Verrou, &EcrListeUtilisateursHintVerrouillageMotDePasse}};
  // The two narrow columns of marks say in a hint what their mark means.
  std::vector<std::pair<QString, QString>> bulles;
  for (const TDecrite& d : colonnes) bulles.emplace_back(d.id, d.bulle ? Q(*d.bulle) : QString());
  DonnerBullesColonnes(liste_, std::move(bulles));
  liste_->SupprimerColonnes();
  for (const TDecrite& d : colonnes) {
    auto* c = NouvelleColonneAdministration(d.id, d.largeur, Q(*d.titre));
    const TColonneUtilisateur colonne = d.colonne;
    c->SurDessinerCellule = [this, colonne](TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect,
                                            TListKvdDrawState etat) {
      const TLigne* l = Ligne(aRow);
      QPainter* p = liste->Canvas();
      if (!l || !p) return;
      // The cells that this administrator may not change show the list's background.
      const bool selectionnee = etat.Contient(TListKvdDrawStateItem::gdSelected);
      const bool fige = l->Superviseur ? (colonne != TColonneUtilisateur::MotDePasse || !AdministrateurEstSuperviseur())
                                       : (colonne == TColonneUtilisateur::Administrateur && !AdministrateurEstSuperviseur());
      if (fige && !selectionnee) p->fillRect(rect, VersQColor(liste->CouleurFondListe()));
      const QRect texte = rect.adjusted(3, 0, -2, 0);
      switch (colonne) {
        case TColonneUtilisateur::Code: p->drawText(texte, Qt::AlignVCenter | Qt::AlignLeft, Q(l->Login)); break;
        case TColonneUtilisateur::Nom: p->drawText(texte, Qt::AlignVCenter | Qt::AlignLeft, Q(l->Nom)); break;
        case TColonneUtilisateur::Administrateur:
          if (l->Administrateur) p->drawPixmap(rect.center() - QPoint(coche_.width() / 2, coche_.height() / 2), coche_);
          break;
        case TColonneUtilisateur::MotDePasse:
          if (l->MotDePasseDefini) p->drawText(texte, Qt::AlignVCenter | Qt::AlignLeft, MasqueMotDePasse);
          break;
        case TColonneUtilisateur::Verrou:
          if (!l->Modifiable) p->drawPixmap(rect.center() - QPoint(verrou_.width() / 2, verrou_.height() / 2), verrou_);
          break;
      }
    };
    c->SurModifier = [this, colonne](TKvdCustomAbstractList*, int32_t, int32_t aRow, TypeToucheDeValidation& touche,
                                     bool& continuer) { Modifier(colonne, aRow, touche, continuer); };
    liste_->AjouterInfoColonne(c);
  }
  // The list is as wide as its columns.
  liste_->setMaximumWidth(liste_->LargeurTotale());
}

const TFicheListeUtilisateurs::TLigne* TFicheListeUtilisateurs::Ligne(int32_t aRow) const {
  const int32_t r = aRow - liste_->Liste()->FixedRows();
  return r < 0 || r >= int32_t(lignes_.size()) ? nullptr : &lignes_[size_t(r)];
}

uint32_t TFicheListeUtilisateurs::UtilisateurDeLigne(int32_t ligne) const {
  return ligne < 1 || ligne > int32_t(lignes_.size()) ? 0 : lignes_[size_t(ligne - 1)].Numero;
}

void TFicheListeUtilisateurs::Actualiser() {
  lignes_.clear();
  const uint32_t courant = XiUtilisateurs ? XiUtilisateurs->Numero : 0;
  for (uint32_t numero : LignesUtilisateurs()) {
    if (!ChercherUtilisateur(numero)) continue;
    const TypeUtilisateur& u = *XiUtilisateurs;
    TLigne l;
    l.Numero = numero;
    l.Login = LoginCrypteVersChaine(u.Login);
    l.Nom = u.Nom.Texte();
    l.Administrateur = u.AdministrateurPotentiel != 0;
    l.MotDePasseDefini = !MotDePasseCrypteVerifier(u.MotDePasse, "");
    l.Modifiable = u.MotDePasseModifiable != 0;
    l.Superviseur = l.Login == LoginSuperviseur;
    lignes_.push_back(std::move(l));
  }
  if (courant) ChercherUtilisateur(courant);
  liste_->InitialiserNombreLignes(int32_t(lignes_.size()), 0, 0);
  liste_->Liste()->viewport()->update();
}

void TFicheListeUtilisateurs::Refuser(TRefusUtilisateur refus, const TLigne& l) {
  const std::string nom = " '" + l.Nom + "' !";
  switch (refus) {
    case TRefusUtilisateur::Aucun: return;
    case TRefusUtilisateur::CodeSuperviseur: return AfficherInformation(ListeUtilisateursEcrAdminModifCodeUtilImpossible.Texte() + nom);
    case TRefusUtilisateur::NomSuperviseur: return AfficherInformation(ListeUtilisateursEcrAdminModifNomUtilImpossible.Texte() + nom);
    case TRefusUtilisateur::SuperviseurToujoursAdministrateur:
      return AfficherInformation(ListeUtilisateursEcrAdminLeSPREstToujoursAdministrateurs.Texte());
    case TRefusUtilisateur::SeulSuperviseurAffecteAdministrateur:
      return AfficherInformation(ListeUtilisateursEcrAdminSeulSPRPeutAffecterAdminPotentiel.Texte());
    case TRefusUtilisateur::AdministrateurDUneConfiguration:
      return AfficherInformation(ListeUtilisateursEcrAdminUtilisateurEstAdministrateurDAuMoinsUnServeur.Texte(),
                                 ListeUtilisateursModificationImpossible.Texte());
    case TRefusUtilisateur::MotDePasseSuperviseur:
      return AfficherInformation(ListeUtilisateursEcrAdminModifMotPasseImpossible.Texte() + nom);
    case TRefusUtilisateur::VerrouSuperviseur:
      return AfficherInformation(ListeUtilisateursEcrAdminModifMDPModifiableUtilImpossible.Texte() + nom);
  }
}

void TFicheListeUtilisateurs::Modifier(TColonneUtilisateur colonne, int32_t aRow, TypeToucheDeValidation& touche,
                                       bool& continuer) {
  TKvdStringList* liste = liste_->Liste();
  const bool creation = aRow < liste->FixedRows();
  const TLigne* ligne = Ligne(aRow);
  if (creation && colonne != TColonneUtilisateur::Code) {
    // A new user starts from his code alone.
    continuer = false;
    return;
  }
  if (!creation && !ligne) {
    continuer = false;
    return;
  }
  const TLigne l = creation ? TLigne{} : *ligne;
  if (colonne == TColonneUtilisateur::Administrateur || colonne == TColonneUtilisateur::Verrou) {
    continuer = false;
    return;
  }
  const TRefusUtilisateur refus = RefusModificationUtilisateur(colonne, l.Superviseur, AdministrateurEstSuperviseur());
  if (refus != TRefusUtilisateur::Aucun) {
    continuer = false;
    Refuser(refus, l);
    return;
  }
  const QRect cellule = liste->RectangleCellule(liste->Courante().X, aRow);
  bool vide = creation;
  switch (colonne) {
    case TColonneUtilisateur::Code: {
      QString texte = Q(l.Login);
      vide = vide || l.Login.empty();
      if (!SaisirTexteDansListe(liste, cellule, texte, touche, {}, SaisieObligatoire, LongueurCode)) {
        continuer = false;
        return;
      }
      // Codes are kept trimmed and in upper case.
      const TypeLoginCrypte login = LoginCrypteDeChaine(texte.toStdString());
      const std::string code = LoginCrypteVersChaine(login);
      const uint32_t courant = XiUtilisateurs ? XiUtilisateurs->Numero : 0;
      const bool pris = ChercherUtilisateurParLogin(login) && XiUtilisateurs->Numero != l.Numero;
      if (courant) ChercherUtilisateur(courant);
      if (code.empty() || pris) {
        // A code of spaces alone is refused for what it is, not as one that
        // another user has.
        AfficherInformation(code.empty() ? ListeUtilisateursEcrAdminCodeVide.Texte()
                                         : ListeUtilisateursEcrAdminLoginDejaExistant.Texte());
        continuer = false;
        break;
      }
      if (creation) {
        if (AjouterUtilisateur(code)) {
          // A new user has no password, may not change it and is no administrator.
          TypeUtilisateur u = *XiUtilisateurs;
          u.AdministrateurPotentiel = 0;
          u.MotDePasseModifiable = 0;
          ModifierUtilisateur(u);
        }
      } else if (ChangerUtilisateur(l.Numero, [&](TypeUtilisateur& u) { u.Login = login; }) &&
                 l.Numero == NumeroUtilisateurCourant()) {
        // The connected user's own code: the login noted at his connection
        // follows it, or the confirmation of his password (this window, the
        // updates) and the change of it would look for a code that nobody
        // has any more, and call his right password incorrect. The next
        // connection proposes the code he now has.
        DefinirUtilisateurCourant(login);
        if (LoginPropose() == l.Login) DefinirLoginPropose(code);
      }
      break;
    }
    case TColonneUtilisateur::Nom: {
      QString texte = Q(l.Nom);
      vide = l.Nom.empty();
      if (!SaisirTexteDansListe(liste, cellule, texte, touche, {}, 0, LongueurNom)) {
        continuer = false;
        return;
      }
      ChangerUtilisateur(l.Numero, [&](TypeUtilisateur& u) { u.Nom.Definir(texte.toStdString()); });
      break;
    }
    case TColonneUtilisateur::MotDePasse: {
      // The entry opens empty and masked: the stored password cannot be read
      // back. Leaving it without typing anything keeps the password.
      QString texte;
      vide = !l.MotDePasseDefini;
      QTimer::singleShot(0, liste, [] {
        if (TChampsSaisieSimple* e = TChampsSaisieSimple::Ouvert()) e->setEchoMode(QLineEdit::Password);
      });
      bool frappe = false;
      const auto filtre = [&frappe](QChar) {
        frappe = true;
        return true;
      };
      const bool garde = SaisirTexteDansListe(liste, cellule, texte, touche, {}, 0, LongueurMotDePasse, filtre);
      if (!garde || (!frappe && texte.isEmpty())) {
        continuer = false;
        return;
      }
      ChangerUtilisateur(l.Numero, [&](TypeUtilisateur& u) { u.MotDePasse = MotDePasseCrypteDeChaine(texte.toStdString()); });
      texte.fill(QChar(0));
      break;
    }
    case TColonneUtilisateur::Administrateur:
    case TColonneUtilisateur::Verrou:
      // Changed by a click (Basculer): an edit walk passes over them.
      continuer = false;
      return;
  }
  // The walk goes on only from a cell that was empty, after a validated entry.
  if (continuer) continuer = vide && (EtatSaisie() & (SaisieAnnulee | SaisieFinParPerteFocus)) == 0;
  Actualiser();
}

void TFicheListeUtilisateurs::Basculer(TColonneUtilisateur colonne, int32_t aRow) {
  const TLigne* ligne = Ligne(aRow);
  if (!ligne) return;
  const TLigne l = *ligne;
  bool retrait = false;
  if (colonne == TColonneUtilisateur::Administrateur && l.Administrateur && ChercherUtilisateur(l.Numero))
    retrait = EstAdministrateurDUnProfil();
  const TRefusUtilisateur refus =
      RefusModificationUtilisateur(colonne, l.Superviseur, AdministrateurEstSuperviseur(), retrait);
  if (refus != TRefusUtilisateur::Aucun) return Refuser(refus, l);
  if (colonne == TColonneUtilisateur::Administrateur)
    ChangerUtilisateur(l.Numero, [](TypeUtilisateur& u) { u.AdministrateurPotentiel = u.AdministrateurPotentiel ? 0 : 1; });
  else if (ChangerUtilisateur(l.Numero, [](TypeUtilisateur& u) { u.MotDePasseModifiable = u.MotDePasseModifiable ? 0 : 1; }) &&
           l.Numero == NumeroUtilisateurCourant())
    // The User menu offers the change of one's own password from what the
    // login noted: the connected user's own lock is noted again, or the
    // entry would still open on a password he may no longer change (and
    // stay greyed on one he now may).
    DefinirMotDePasseModifiableCourant(!l.Modifiable);
  Actualiser();
}

void TFicheListeUtilisateurs::Supprimer() {
  if (liste_->NombreSelections() != 1) return;
  const uint32_t ligne = liste_->LigneSelectionnee(1);
  if (ligne < 1 || ligne > lignes_.size()) return;
  const TLigne l = lignes_[ligne - 1];
  if (!ChercherUtilisateur(l.Numero)) return;
  switch (SuppressionUtilisateur(l.Superviseur, AdministrateurEstSuperviseur(), AUneAffectation())) {
    case TSuppressionUtilisateur::RefuseeSuperviseur: return AfficherInformation(ListeUtilisateursImpossibleSupprimerSPR.Texte());
    case TSuppressionUtilisateur::RefuseeAffecte:
      return AfficherInformation(ListeUtilisateursImpossibleSupprimerUtilisateurAffecte.Texte());
    case TSuppressionUtilisateur::Demander:
      if (!DemanderSuppressionAdministration(ListeUtilisateursConfirmerSuppression.Texte() + " '" + l.Login + "'?"))
        return;
      if (ChercherUtilisateur(l.Numero)) SupprimerUtilisateurCourant(true);
      liste_->ViderSelection();
      Actualiser();
  }
}

TFicheListeUtilisateurs::TChoixFichier& TFicheListeUtilisateurs::ChoixFichier() {
  static TChoixFichier choix = [](const std::string& defaut) {
    // The name of an earlier installation's file; its folder may not exist here.
    const QString nom = Q(defaut).section('\\', -1);
    return QFileDialog::getOpenFileName(nullptr, Q(ListeUtilisateursRestaurationDroitsUtilisateur), nom,
                                        Q(ListeUtilisateursFiltreFichiers))
        .toStdString();
  };
  return choix;
}

void TFicheListeUtilisateurs::RecupererProfil(const std::string& fichierParDefaut) {
  const std::string fichier = ChoixFichier() ? ChoixFichier()(fichierParDefaut) : std::string();
  if (fichier.empty()) return;
  const std::string nom = std::filesystem::path(fichier).filename().string();
  const std::string question =
      Format(EcrListeUtilisateursFormatEcraserConfigActuelle.Texte(), {nom}) + "\r\n" + ListeUtilisateursConfirmez.Texte();
  if (!DemanderSuppressionAdministration(question)) return;
  try {
    // The file is checked before anything is deleted, and never rewritten.
    RestaurerFichierUtilisateurs(fichier, MettreAJourDroitsGroupe);
  } catch (const std::exception& e) {
    AfficherInformation(e.what());
  }
  liste_->ViderSelection();
  Actualiser();
}

}  // namespace vt
