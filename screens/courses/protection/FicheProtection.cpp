/*
 * Shows who owns some courses or rooms, whether they are protected and which groups and users have
 * access, and writes what changes. The opening functions choose the elements and whether the
 * dialog is read-only; the constructor builds the controls and Preparer fills them from the port.
 * Clicks then alter the working state etat_, and each handler calls ValiderModification, which
 * sets modifie_. BtnValiderClick writes nothing unless modifie_ is set. In creation mode there are
 * no elements, and the choices go back to the port for later.
 */
#include "screens/courses/protection/FicheProtection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "foundation/object/InstanceStatique.h"
#include "screens/courses/ListesDetailCours.h"
#include "screens/planning/domaines/AppelPort.h"
#include "screens/selection/ChoixProprietaire.h"
#include "screens/selection/ControleNomme.h"
#include "screens/selection/FicheSelection.h"
#include "solver/screens/EcranPlacement.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

namespace {

// These are the codes ChoixDepuisCase receives: 0 unticked, 1 ticked, 2 partly ticked, which
// stands for a mix of protected and unprotected elements.
uint8_t EtatCase(const QCheckBox& c) {
  switch (c.checkState()) {
    case Qt::Unchecked: return 0;
    case Qt::Checked: return 1;
    default: return 2;
  }
}

}  // namespace

VT_INSTANCE_STATIQUE(PortProtection, TypePortProtection)

TFicheProtection::TFicheProtection(std::vector<uint32_t> elements, bool salles, bool creation, bool lectureSeule,
                                   const std::string& proprietaireParDefaut, QWidget* parent)
    : TQLSkinFormArrondie(parent, Q(EcrProteTitreFenetre), ServicesApplicationToolkit().GetSkinData(1)),
      elements_(std::move(elements)),
      salles_(salles) {
  PreparerFicheDialogue(*this, "FicheProtection");
  etat_.creation = creation;
  etat_.lectureSeule = lectureSeule;

  auto* colonne = new QVBoxLayout(Client());
  combo_ = new QComboBox(Client());
  AjouterLigneProprietaire(colonne, combo_);
  protege_ = Nomme(new QCheckBox(Client()), "CheckProtege");
  colonne->addWidget(protege_);
  panneauUtilisateurs_ = new QWidget(Client());
  auto* utilisateurs = new QVBoxLayout(panneauUtilisateurs_);
  utilisateurs->setContentsMargins(0, 0, 0, 0);
  liste_ = Nomme(new TQLSkinListe(panneauUtilisateurs_), "ListeUtilisateurs");
  PreparerListeDetailCours(liste_, TKvdOptions{TKvdOption::AvecModification}, TScrollStyle::ssVertical,
                           [this](int32_t ligne) { return ligne >= 0 && size_t(ligne) < etat_.entrees.size(); });
  // A click on a row ticks or unticks its entry; the row does not stay
  // selected, so that a second click toggles it back.
  liste_->SurSelection = [this](TQLSkinListe* s) {
    // ViderSelection may call this handler again; remplissage_ makes that nested call return at
    // once. Selected row 1 is entry 0.
    if (remplissage_ || s->NombreSelections() < 1) return;
    const int32_t ligne = int32_t(s->LigneSelectionnee(1)) - 1;
    remplissage_ = true;
    s->ViderSelection();
    remplissage_ = false;
    ListeUtilisateursSurSelection(ligne);
  };
  // The tick column, its title the green tick; the names.
  auto* coche = new TInfoColonneCallbacks(TypeChaineCourte30::De("1"), 30, 0, QString());
  coche->SurDessinerTitre = [](TKvdCustomAbstractList* liste, int32_t, int32_t, const QRect& rect, TListKvdDrawState) {
    if (QPainter* p = liste->Canvas()) {
      const QImage image = ImageColonne("CocheVerte");
      p->drawImage(QPoint(rect.left() + (rect.width() - image.width()) / 2, rect.top() + (rect.height() - image.height()) / 2),
                   image);
    }
  };
  // aRow counts the fixed title rows, which are taken off to index etat_.entrees.
  coche->SurDessinerCellule = [this](TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect,
                                     TListKvdDrawState) { DessinerCoche(liste, aRow - liste->FixedRows(), rect); };
  liste_->AjouterInfoColonne(coche);
  auto* noms = new TInfoColonneCallbacks(TypeChaineCourte30::De("2"), 200, 0, Q(SupConstUtilisateurs1));
  noms->ProcDessinerTitre = DessinerTitreLibelle;
  noms->SurDessinerCellule = [this](TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect,
                                    TListKvdDrawState etat) {
    DessinerNom(liste, aRow - liste->FixedRows(), rect, etat.Contient(TListKvdDrawStateItem::gdSelected));
  };
  liste_->AjouterInfoColonne(noms);
  liste_->setFixedSize(liste_->LargeurTotale(), 240);
  utilisateurs->addWidget(liste_);
  colonne->addWidget(panneauUtilisateurs_);
  colonne->addLayout(LigneBoutonsSkinnes(
      Client(), {{annuler_, Q(ecrplacement::SupConstAnnuler)}, {valider_, Q(ecrplacement::SupConstValider)}}));

  // The dialog closes with 1 even when BtnValiderClick had nothing to write, so the openers' test
  // on 1 means validated, not changed.
  connect(valider_, &QAbstractButton::clicked, this, [this] {
    BtnValiderClick();
    done(1);
  });
  connect(annuler_, &QAbstractButton::clicked, this, [this] { done(2); });
  connect(protege_, &QCheckBox::clicked, this, [this] { ProtectionChange(); });
  Preparer(proprietaireParDefaut);
  SetClientSize(300, 380);
}

// Runs once, from the constructor, when the controls exist: it appends the logins and connects the
// owner box, so a second call would double both.
void TFicheProtection::Preparer(const std::string& proprietaireParDefaut) {
  const auto& port = PortProtection();
  const bool administrateur = AppelerPort(port.Administrateur);
  protege_->setText(Q(salles_ ? (elements_.size() == 1 ? EcrProteLaSalleProtegee : EcrProteSallesProtegees)
                              : (elements_.size() == 1 ? SupConstCours_protege4 : EcrProteCoursProteges)));
  lus_.clear();
  std::set<uint32_t> proprietaires;
  const uint32_t courant = AppelerPort(port.UtilisateurCourant);
  for (uint32_t n : elements_) {
    TypeElementProtege e;
    if (!port.Lire || !port.Lire(n, salles_, e)) continue;
    lus_.push_back(e);
    proprietaires.insert(e.proprietaire);
    if (e.proprietaire == courant) etat_.utilisateurProprietaire = true;
  }
  etat_.protectionCourante = ProtectionDesElements(lus_);

  std::string proprietaire;
  // A single shared owner is shown by login. With several owners, or none as in creation mode, the
  // caller's default is shown if there is one.
  if (proprietaires.size() == 1)
    proprietaire = AppelerPort(port.LoginDe, *proprietaires.begin());
  else if (!proprietaireParDefaut.empty())
    proprietaire = proprietaireParDefaut;
  // The stored owner stays empty unless all the elements read share one, so with mixed owners any
  // login chosen counts as a change, and so does the default login in creation mode.
  proprietaireStocke_ = proprietaires.size() == 1 ? proprietaire : std::string();

  for (const std::string& login : AppelerPort(port.Logins)) combo_->addItem(Q(login));
  combo_->setCurrentIndex(combo_->findText(Q(proprietaire)));
  combo_->setEnabled(administrateur);
  // 0 means no known owner; DessinerNom then puts no user in bold.
  etat_.proprietaire = proprietaire.empty() ? 0 : AppelerPort(port.UtilisateurDeLogin, proprietaire);
  // Connected after the filling, so that setting the first owner does not run the handler.
  connect(combo_, &QComboBox::currentTextChanged, this, [this] { ComboBoxProprietaireChange(); });

  etat_.entrees = AppelerPort(port.Entrees);
  OrdonnerEntrees(etat_.entrees);
  if (etat_.creation) {
    // The box stays checked: the courses to create are protected.
    etat_.choix = ChoixProteger;
    // A second opening starts from what the first validation prepared.
    const std::vector<TypeEntreeAcces> prepare = AppelerPort(port.ListeCreation);
    // The prepared list replaces the port's entries whole, with its ticks; otherwise the ticks
    // start from the owner's group.
    if (!prepare.empty())
      etat_.entrees = prepare;
    else
      CocherGroupeDuProprietaire(etat_, proprietaire);
    protege_->setCheckState(Qt::Checked);
    protege_->setEnabled(false);
  } else {
    MarquerEntrees(etat_.entrees, lus_);
    // The third state can be clicked only when some elements are protected and others not;
    // otherwise the box just toggles.
    protege_->setTristate(etat_.protectionCourante == ProtectionCertains);
    protege_->setCheckState(etat_.protectionCourante == ProtectionAucune ? Qt::Unchecked
                            : etat_.protectionCourante == ProtectionTous ? Qt::Checked
                                                                         : Qt::PartiallyChecked);
    protege_->setEnabled(!etat_.lectureSeule);
    // setCheckState does not emit clicked, so ProtectionChange has not run: the choice and the
    // panel's visibility are set here by hand.
    etat_.caseDecochee = protege_->checkState() == Qt::Unchecked;
    etat_.choix = ChoixDepuisCase(EtatCase(*protege_), etat_.protectionCourante);
    panneauUtilisateurs_->setVisible(ListeUtilisateursVisible(etat_.choix, etat_.protectionCourante));
  }
  liste_->InitialiserNombreLignes(int32_t(etat_.entrees.size()), 0, 0);
  valider_->setEnabled(true);
  ValiderModification();
  Redessiner();
}

void TFicheProtection::Redessiner() { liste_->Liste()->viewport()->update(); }

uint8_t TFicheProtection::Coche(size_t ligne) const {
  return ligne < etat_.entrees.size() ? CocheEntree(etat_, etat_.entrees[ligne]) : uint8_t(CocheAucune);
}

QString TFicheProtection::Nom(size_t ligne) const {
  if (ligne >= etat_.entrees.size()) return {};
  const TypeEntreeAcces& x = etat_.entrees[ligne];
  return Q(x.nom);
}

void TFicheProtection::DessinerCoche(TKvdCustomAbstractList* liste, int32_t ligne, const QRect& rect) const {
  QPainter* p = liste->Canvas();
  if (!p || ligne < 0 || size_t(ligne) >= etat_.entrees.size()) return;
  p->fillRect(rect, Qt::white);
  const uint8_t coche = Coche(size_t(ligne));
  if (coche == CocheAucune) return;
  const QImage image = ImageColonne(coche == CocheVerte ? "CocheVerte" : "CocheGrise");
  p->drawImage(QPoint(rect.left() + 4, rect.top() + (rect.height() - image.height()) / 2), image);
}

void TFicheProtection::DessinerNom(TKvdCustomAbstractList* liste, int32_t ligne, const QRect& rect,
                                   bool selectionnee) const {
  QPainter* p = liste->Canvas();
  if (!p || ligne < 0 || size_t(ligne) >= etat_.entrees.size()) return;
  const TypeEntreeAcces& x = etat_.entrees[size_t(ligne)];
  // Greyed while nothing may be ticked; groups and the chosen owner in
  // bold, users under their group.
  const bool grise = etat_.lectureSeule || protege_->checkState() == Qt::Unchecked;
  // The painter belongs to the list, so its pen and font are put back after the cell.
  p->save();
  if (!selectionnee) p->setPen(grise ? QColor(0xA0, 0xA0, 0xA0) : QColor(Qt::black));
  QFont f = p->font();
  f.setBold(x.groupe || (etat_.proprietaire != 0 && x.utilisateur == etat_.proprietaire));
  p->setFont(f);
  DessinerTexteAvecMarges(*p, rect, Nom(size_t(ligne)), x.groupe ? 2 : 12, 2);
  p->restore();
}

void TFicheProtection::ListeUtilisateursSurSelection(int32_t ligne) {
  // The box state is copied first because BasculerEntree works from etat_, not from the widget.
  etat_.caseDecochee = protege_->checkState() == Qt::Unchecked;
  BasculerEntree(etat_, size_t(ligne));
  ValiderModification();
  Redessiner();
}

// Runs on a user's click on the box. The choice is settled first because it decides whether the
// panel shows; when it does, the owner's group is ticked, and ValiderModification comes last to
// judge the final state.
void TFicheProtection::ProtectionChange() {
  etat_.choix = ChoixDepuisCase(EtatCase(*protege_), etat_.protectionCourante);
  etat_.caseDecochee = protege_->checkState() == Qt::Unchecked;
  const bool visible = ListeUtilisateursVisible(etat_.choix, etat_.protectionCourante);
  panneauUtilisateurs_->setVisible(visible);
  if (visible) CocherGroupeDuProprietaire(etat_, combo_->currentText().toStdString());
  adjustSize();
  Redessiner();
  ValiderModification();
}

void TFicheProtection::ComboBoxProprietaireChange() {
  const std::string login = combo_->currentText().toStdString();
  // An empty text keeps the previous owner number.
  if (!login.empty()) etat_.proprietaire = AppelerPort(PortProtection().UtilisateurDeLogin, login);
  ValiderModification();
  Redessiner();
}

// Has to follow each change, because BtnValiderClick relies on modifie_ and does not work it out
// again. rienAValider_ concerns a single room alone, with nothing changed.
void TFicheProtection::ValiderModification() {
  modifie_ = ModificationAValider(etat_, combo_->currentText().toStdString() != proprietaireStocke_);
  rienAValider_ = !modifie_ && salles_ && elements_.size() == 1;
}

bool TFicheProtection::BtnValiderClick() {
  const auto& port = PortProtection();
  if (!modifie_) return false;
  const std::string proprietaire = combo_->currentText().toStdString();
  // Nothing is written for courses that do not exist yet: the owner and list are handed to the
  // port, and CreerAccesCoursCree applies them later.
  if (etat_.creation) {
    AppelerPort(port.RemettreCreation, proprietaire, etat_.entrees);
    return true;
  }
  const bool administrateur = AppelerPort(port.Administrateur);
  const uint32_t courant = AppelerPort(port.UtilisateurCourant);
  const bool proprietaireChange = proprietaire != proprietaireStocke_;
  // Room rights are written by name in one call for all rooms, course rights by number one course
  // at a time. The sets merge the rooms' changes, so a group added to two rooms is named once.
  std::set<std::string> groupesAjoutes, utilisateursAjoutes, groupesRetires, utilisateursRetires;
  // A number absent from the entries gives an empty name.
  auto nomGroupe = [this](uint32_t g) {
    for (const TypeEntreeAcces& x : etat_.entrees)
      if (x.groupe && x.numeroGroupe == g) return x.nom;
    return std::string();
  };
  auto nomUtilisateur = [this](uint32_t u) {
    for (const TypeEntreeAcces& x : etat_.entrees)
      if (!x.groupe && x.utilisateur == u) return x.nom;
    return std::string();
  };
  for (uint32_t n : elements_) {
    TypeElementProtege el;
    if (!port.Lire || !port.Lire(n, salles_, el)) continue;
    // A user who does not administer the base changes only his own items.
    if (!administrateur && el.proprietaire != courant) continue;
    // Without a choice on protection each element keeps its own state: if only the owner changes
    // for one protected and one free course, they are rewritten as true and false.
    const bool protege = etat_.choix == ChoixProteger ? true : etat_.choix == ChoixLiberer ? false : el.protege;
    // An element is rewritten only when protection was chosen or the owner changed; if the box
    // holds no owner, the element keeps its own.
    if (etat_.choix != ChoixAucun || proprietaireChange)
      AppelerPort(port.EcrireProtection, n, salles_, protege,
              proprietaire.empty() ? AppelerPort(port.LoginDe, el.proprietaire) : proprietaire);
    const TypeChangementsAcces c = ChangementsAcces(etat_, el);
    if (!salles_) {
      if (!c.Vide()) AppelerPort(port.ModifierAccesCours, n, c);
      continue;
    }
    for (uint32_t g : c.groupesAjoutes) groupesAjoutes.insert(nomGroupe(g));
    for (uint32_t g : c.groupesRetires) groupesRetires.insert(nomGroupe(g));
    for (uint32_t u : c.utilisateursAjoutes) utilisateursAjoutes.insert(nomUtilisateur(u));
    for (uint32_t u : c.utilisateursRetires) utilisateursRetires.insert(nomUtilisateur(u));
  }
  if (salles_) {
    auto v = [](const std::set<std::string>& s) { return std::vector<std::string>(s.begin(), s.end()); };
    // The last argument tells adding (true) from removing (false); a call with no names is not
    // made.
    if (!groupesAjoutes.empty() || !utilisateursAjoutes.empty())
      AppelerPort(port.ModifierAccesSalles, elements_, v(groupesAjoutes), v(utilisateursAjoutes), true);
    if (!groupesRetires.empty() || !utilisateursRetires.empty())
      AppelerPort(port.ModifierAccesSalles, elements_, v(groupesRetires), v(utilisateursRetires), false);
  }
  // Signalled once, after the loop over the elements.
  AppelerPort(port.SignalerModificationBase);
  return true;
}

bool OuvrirFicheProtection(bool salles) {
  const auto& port = PortProtection();
  std::vector<uint32_t> elements = AppelerPort(port.Elements, salles);
  // No room selected (or another list shown), no course in the sheet: there
  // is nothing to protect, and the planner is told where the items are
  // picked.
  if (elements.empty()) {
    AppelerPort(port.Informer, (salles ? EcrProteAucuneSalleSelectionnee : EcrProteAucunCoursSelectionne).Texte(),
                EcrProteModifierProtection.Texte());
    return false;
  }
  const bool administrateur = AppelerPort(port.Administrateur);
  const uint32_t courant = AppelerPort(port.UtilisateurCourant);
  bool possedeCertains = false, possedeTous = true;
  std::vector<uint32_t> possedes;
  for (uint32_t n : elements) {
    TypeElementProtege el;
    if (!port.Lire || !port.Lire(n, salles, el)) continue;
    // An administrator needs no ownership count; possedeTous stays true for him, and the tests
    // below set him apart first.
    if (administrateur) continue;
    if (el.proprietaire == courant) {
      possedeCertains = true;
      possedes.push_back(n);
    } else {
      possedeTous = false;
    }
  }
  bool lectureSeule = false;
  // Take three courses of which the user owns two: the list shrinks to those two, with a message,
  // and stays editable. Owning all three keeps the list whole; owning none shows all three
  // read-only.
  if (!administrateur && possedeCertains && !possedeTous) {
    elements = possedes;
    AppelerPort(port.Informer,
            (salles ? EcrProteModifierCertainesRessources : EcrProteModifierCertainsCours).Texte(),
            EcrProteModifierProtection.Texte());
  } else {
    lectureSeule = !administrateur && !possedeCertains;
  }
  TFicheProtection fiche(elements, salles, false, lectureSeule);
  // Any result other than 1 counts as a cancel, so ApresValidation is not called.
  if (fiche.exec() != 1) return false;
  AppelerPort(port.ApresValidation, salles);
  return true;
}

bool OuvrirFicheProtectionCours(uint32_t cours) {
  const auto& port = PortProtection();
  TypeElementProtege el;
  if (!port.Lire || !port.Lire(cours, false, el)) return false;
  // With one course there is no list to shrink: its owner or an administrator may edit, others
  // only look.
  const bool lectureSeule = !AppelerPort(port.Administrateur) && el.proprietaire != AppelerPort(port.UtilisateurCourant);
  TFicheProtection fiche({cours}, false, false, lectureSeule);
  if (fiche.exec() != 1) return false;
  AppelerPort(port.ApresValidation, false);
  return true;
}

bool OuvrirFicheProtectionCreation(const std::string& proprietaireParDefaut) {
  // The empty element list makes Preparer show the default owner, as there is no existing owner to
  // read.
  TFicheProtection fiche({}, false, true, false, proprietaireParDefaut);
  return fiche.exec() == 1;
}

}  // namespace vt
