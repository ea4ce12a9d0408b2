/*
 * Runs two linked screens, the list of model letters and the editor of the selected one, with the
 * dialogs they use. A change of selection reaches SelectionChangee, which calls the editor's
 * Actualiser; the editor reads the selection back from the list, saves the letter it held, then
 * loads the new one. Each screen finds the other through a file-level pointer and copes with its
 * absence. Models are created, changed and deleted through TLettreType, after which the list is
 * rebuilt. Pending text has to be written before the current model number changes, or it would go
 * to the wrong model.
 */
#include "messaging/letters/FichesCourriers.h"

#include "messaging/letters/ArchiveCourriers.h"
#include "messaging/letters/ListesCourriers.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <fstream>
#include <iterator>

#include "base/creation/TraitementApresLecture.h"
#include "base/temps/Jours.h"
#include "base/users/DroitsFonctionnels.h"
#include "data/ressources/TableRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/Collation.h"
#include "foundation/text/Format.h"
#include "foundation/text/ModulesRessources.h"
#include "messaging/rules/LettresTypes.h"
#include "screens/selection/Confirmation.h"
#include "screens/selection/FicheSelection.h"
#include "ui/lists/core/InfoColonne.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinData.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {

VT_TEXTE(SupConstLettreTypeErreurEnregistrement, "La lettre type n'a pas pu être enregistrée.")

namespace {

// Neither pointer owns its screen. The last one built is the current one, and a destructor clears
// the pointer only if it still designates itself, so destroying an older screen does not hide a
// newer one.
TFicheAffichageCourrier* ficheCourante = nullptr;
TFicheListeCourriers* listeCourante = nullptr;

// A translated pattern filled safely: a pattern that does not match its
// arguments is shown as it stands.
std::string Formater(const std::string& motif, std::initializer_list<TArgFormat> args) {
  try {
    return Format(motif, args);
  } catch (...) {
    return motif;
  }
}

// A file name of a model title: the characters a file name cannot hold removed.
std::string NomFichierDeTitre(const std::string& titre) {
  std::string nom;
  // "Rappel : 3/4" loses its colon and slash. The cast matters for accented letters: their UTF-8
  // bytes are negative in a signed char and would fail the test against 32.
  for (char c : titre)
    if (std::string_view("\"*,/:<>?\\|~").find(c) == std::string_view::npos && static_cast<unsigned char>(c) >= 32)
      nom += c;
  // A title made only of refused characters gives the bare extension; Renommer tests for that
  // result.
  return RognerEspaces(nom) + ExtensionLettreType;
}

std::string Couper40(const std::string& titre) {
  // Forty characters, not bytes.
  std::string r;
  int n = 0;
  for (size_t i = 0; i < titre.size() && n < 40; ++n) {
    // The first byte of a UTF-8 sequence tells its length: "é" is C3 A9, two bytes counted as one
    // character. A sequence cut short at the end of the text is harmless, since append stops at
    // the end.
    size_t l = 1;
    const unsigned char c = static_cast<unsigned char>(titre[i]);
    if (c >= 0xF0) l = 4;
    else if (c >= 0xE0) l = 3;
    else if (c >= 0xC0) l = 2;
    r.append(titre, i, l);
    i += l;
  }
  return r;
}

// Counts as false while no function has been set in the port.
bool GestionParEleves() { return PortRessources().GestionParEleves && PortRessources().GestionParEleves(); }

void Bip() { QApplication::beep(); }

void Erreur(const std::string& texte) {
  Bip();
  PortDialoguesCourriers().Erreur(texte);
}

std::string NomGenre(int32_t genre) {
  return genre == 0 ? SupConstEnseignants1.Texte() : TraduireCle("SupConstMajEtudiants");
}

// The lines of the category choice: a whole-kind line (its title, not to
// be chosen) before the categories of each kind.
struct TLigneCategorie {
  int32_t genre, categorie;
  bool genreEntier;
};
// Shared with DessinerCategorie, a plain drawing function that receives no context of its own.
// ChoisirCategorieParSelection refills it before the window is shown, so only one such choice can
// be open at a time.
std::vector<TLigneCategorie>& LignesCategories() {
  static std::vector<TLigneCategorie> lignes;
  return lignes;
}

void DessinerCategorie(TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) {
  QPainter* p = liste->Canvas();
  // Grid rows include the fixed ones, so they are subtracted to index the lines; a row outside the
  // lines draws nothing.
  const int32_t r = aRow - liste->FixedRows();
  if (!p || r < 0 || size_t(r) >= LignesCategories().size()) return;
  const TLigneCategorie& l = LignesCategories()[size_t(r)];
  // Saved and restored so that the bold font of a title does not carry over to the cells drawn
  // next.
  p->save();
  if (l.genreEntier) {
    // The grey is used only when no skin, or a skin without colours, is available.
    QColor fond = QColor(0xD8, 0xD8, 0xD8);
    if (TQLbsSkinData* skin = ServicesApplicationToolkit().GetSkinData(0); skin && !skin->SkinJeuxCouleurs().EstVide())
      fond = VersQColor(skin->SkinJeuxCouleurs().Teinte(3));
    p->fillRect(rect, fond);
    QFont f = p->font();
    f.setBold(true);
    p->setFont(f);
  }
  const std::string texte = l.genreEntier ? NomGenre(l.genre) : LibelleCategorieCourrier(l.categorie);
  // Categories are indented by 14 pixels and titles by 4, which shows what belongs to which kind.
  p->drawText(rect.adjusted(l.genreEntier ? 4 : 14, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft,
              QString::fromStdString(texte));
  p->restore();
}

// The selection window titled "SupConstCategorie" over the offered
// (kind, category) pairs; a whole-kind line is refused.
bool ChoisirCategorieParSelection(const std::vector<std::pair<int32_t, int32_t>>& choix,
                                  std::pair<int32_t, int32_t>& choisi) {
  std::vector<TLigneCategorie>& lignes = LignesCategories();
  lignes.clear();
  // The pairs must come grouped by kind, because a title is added at each change of kind. (0,0),
  // (0,1), (1,0) give five lines: title 0, its two categories, title 1, its one category.
  for (const auto& c : choix) {
    if (lignes.empty() || lignes.back().genre != c.first) lignes.push_back({c.first, 0, true});
    lignes.push_back({c.first, c.second, false});
  }
  TFicheSelection& f = TFicheSelection::Instance();
  f.hide();
  f.InitialiserSelection(GS_Liste, false, false, false, 0, false);
  f.SetCaption(QString::fromStdString(TraduireCle("SupConstCategorie")));
  TQLSkinListe* l = f.ListeSelection();
  l->SupprimerColonnes();
  l->AjouterColonne("1", 140, "", TFicheSelection::ModifierCellule, DessinerCategorie);
  l->Liste()->SetOptions({TListOption::goFixedHorzLine, TListOption::goHorzLine});
  l->Liste()->SetKvdOptions({TKvdOption::AvecModification});
  // Gives null unless exactly one line is selected and it is a category. Ranks start at 1, hence
  // the subtraction. It serves twice: to accept or refuse the user's validation, and to read the
  // result once the window has closed.
  auto ligneChoisie = [l]() -> const TLigneCategorie* {
    if (l->NombreSelections() != 1) return nullptr;
    const uint32_t rang = l->LigneSelectionnee(1);
    if (rang < 1 || rang > LignesCategories().size()) return nullptr;
    const TLigneCategorie& c = LignesCategories()[rang - 1];
    return c.genreEntier ? nullptr : &c;
  };
  QWidget* ancre = QApplication::focusWidget();
  // The window is placed against the widget that has the focus; without one the rectangle is
  // empty.
  const QRect rect = ancre ? QRect(ancre->mapToGlobal(QPoint(0, 0)), ancre->size()) : QRect();
  const bool ok = f.AfficherSelection(rect, int32_t(lignes.size()), [&] {
    if (ligneChoisie()) return true;
    QApplication::beep();
    return false;
  }, {}, true, false) == 1;
  // choisi is written only on success, so a cancelled choice leaves the caller's pair unchanged.
  const TLigneCategorie* c = ok ? ligneChoisie() : nullptr;
  if (c) choisi = {c->genre, c->categorie};
  return c != nullptr;
}

}  // namespace

// The dialogs are held as replaceable functions: the port is built with the real windows on first
// use and returned by reference, so a caller can put others in their place. The screens ask
// through it for errors, confirmations, categories and files.
TPortDialoguesCourriers& PortDialoguesCourriers() {
  static TPortDialoguesCourriers port = [] {
    TPortDialoguesCourriers p;
    p.Erreur = [](const std::string& texte) {
      AfficherBoiteDeDialogue(true, texte, "", false, 0, 0, 0, nullptr, BD_OK, GB_Alerte);
    };
    // Its one question deletes a model letter: No is the default.
    p.Confirmer = [](const std::string& texte) { return DemanderSuppression(texte, true) == BD_ReponseOui; };
    p.ChoisirCategorie = ChoisirCategorieParSelection;
    p.ChoisirFichiers = [](const std::string& dossier, const std::string& filtre) {
      std::vector<std::string> fichiers;
      for (const QString& f : QFileDialog::getOpenFileNames(nullptr, QString(), QString::fromStdString(dossier),
                                                            QString::fromStdString(filtre)))
        fichiers.push_back(f.toStdString());
      return fichiers;
    };
    return p;
  }();
  return port;
}

int32_t NombreCopiesDansTitre(const std::string& titre) {
  const std::string prefixe = SupAffCourrierCopiePrefixe;
  const std::string rogne = RognerEspaces(prefixe);
  // An empty prefix must stop here: the search below would find it at position 0 each time, erase
  // nothing and never end.
  if (prefixe.empty() || rogne.empty()) return 0;
  std::string sans = titre;
  for (size_t p; (p = sans.find(prefixe)) != std::string::npos;) sans.erase(p, prefixe.size());
  return int32_t((titre.size() - sans.size()) / rogne.size());
}

std::string TitreEtCategorie(uint32_t modele) {
  return TLettreType::Libelle(modele) + " - " + TLettreType::LibelleCategorie(modele);
}

namespace {
// The models marked as not modifiable are the ones that can be restored; the user's own models are
// left out.
TCardinalDynArray ModelesParDefaut() {
  TCardinalDynArray modeles;
  for (uint32_t n : TLettreType::Liste())
    if (TLettreType::EstNonModifiable(n)) modeles.push_back(n);
  return modeles;
}
}  // namespace

bool RestaurerModelesParDefaut() { return TLettreType::RestaurerTableauModeles(ModelesParDefaut()); }

void CommandeRestaurerModelesParDefaut() {
  // The letter being written is kept first, and read again after: the one
  // shown may be a model just rewritten.
  TFicheAffichageCourrier* fiche = TFicheAffichageCourrier::Courante();
  // Leaving the letter also clears charge_. Without that, the final Actualiser would see the same
  // model already loaded and keep showing the text from before the restoration.
  if (fiche) fiche->QuitterLettre(true);
  // Having nothing to restore is told apart from a failure, so that each gets its own message.
  const bool aucun = ModelesParDefaut().empty();
  const bool restaures = !aucun && RestaurerModelesParDefaut();
  const std::string& texte = aucun       ? SupAffCourrierAucunModeleParDefaut.Texte()
                             : restaures ? SupAffCourrierModelesRestaures.Texte()
                                         : SupAffCourrierModelesNonRestaures.Texte();
  AfficherBoiteDeDialogue(true, texte, "", false, 0, 0, 0, nullptr, BD_OK, restaures ? GB_Information : GB_Alerte);
  if (fiche) fiche->Actualiser(0);
}

// ---- Letter-writing screen ------------------------------------------------------------

TFicheAffichageCourrier::TFicheAffichageCourrier(QWidget* parent) : QWidget(parent) {
  setObjectName("TFicheAffichageCourrier");
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(6);
  auto* titre = new TQLSkinPanelTitre(this);
  titre->setObjectName("TitreCourrierType");
  titre_ = new QLabel(titre);
  auto* lt = new QHBoxLayout(titre);
  lt->setContentsMargins(8, 2, 8, 2);
  lt->addWidget(titre_);
  titre->setMinimumHeight(24);
  l->addWidget(titre);
  // This label, the missing-file panel and the editor frame share the same space; MontrerPanneaux
  // shows at most one of them.
  aucune_ = new QLabel(QString::fromStdString(EcrAffCourrierMessageAucuneSelection.Texte()), this);
  aucune_->setObjectName("LabelMessageAucuneSelection");
  aucune_->setAlignment(Qt::AlignCenter);
  l->addWidget(aucune_, 1);
  fichierAbsent_ = new QWidget(this);
  fichierAbsent_->setObjectName("PanelFichierAbsent");
  auto* la = new QVBoxLayout(fichierAbsent_);
  for (const TChaineRessource* t : {&EcrAffCourrierLabel1, &EcrAffCourrierLabel2, &EcrAffCourrierLabel3,
                                    &EcrAffCourrierLabel4}) {
    la->addWidget(new QLabel(QString::fromStdString(t->Texte()), fichierAbsent_));
  }
  label5_ = new QLabel(QString::fromStdString(EcrAffCourrierLabel5.Texte()), fichierAbsent_);
  la->addWidget(label5_);
  reattribuer_ = new QPushButton(QString::fromStdString(EcrAffCourrierReattribuer.Texte()), fichierAbsent_);
  reattribuer_->setObjectName("BoutonReattribuerLettre");
  la->addWidget(reattribuer_, 0, Qt::AlignLeft);
  la->addStretch();
  l->addWidget(fichierAbsent_, 1);
  cadre_ = new TFrameRichTextWPTools(this);
  cadre_->setObjectName("PanelModele");
  l->addWidget(cadre_, 1);
  connect(reattribuer_, &QPushButton::clicked, this, &TFicheAffichageCourrier::Reattribuer);
  // A change typed into a loaded model makes the base's work session
  // modified: the main window then asks before closing, and the save of
  // the base writes the letter first. Loading a model is no change.
  cadre_->SurModification = [this] {
    // charge_ is false while Actualiser loads a letter, so changes made by the loading itself stop
    // here and do not mark the base as modified.
    if (charge_ && cadre_->Courrier().EstModifie()) SignalerModificationBase();
  };
  MontrerPanneaux(false, false);
  ficheCourante = this;
}

TFicheAffichageCourrier::~TFicheAffichageCourrier() {
  if (ficheCourante == this) ficheCourante = nullptr;
}

TFicheAffichageCourrier* TFicheAffichageCourrier::Courante() { return ficheCourante; }

// With both arguments false the message about the empty selection appears. Actualiser then hides
// it again when several models are selected.
void TFicheAffichageCourrier::MontrerPanneaux(bool modele, bool absent) {
  cadre_->setVisible(modele);
  fichierAbsent_->setVisible(absent);
  aucune_->setVisible(!modele && !absent);
}

void TFicheAffichageCourrier::Afficher() { Actualiser(1); }

void TFicheAffichageCourrier::Masquer() { QuitterLettre(true); }

// Writes the letter to the file of modele_, and only if it is loaded and modified. When the write
// fails the letter stays marked as modified, so a later call tries again.
void TFicheAffichageCourrier::Valider() {
  if (!charge_ || !cadre_->Courrier().EstModifie()) return;
  const std::string flux = cadre_->Courrier().EcrireFlux();
  if (TLettreType::ModifierFichier(modele_, flux))
    cadre_->Courrier().MarquerNonModifie();
  else
    Erreur(SupConstLettreTypeErreurEnregistrement);
}

// Ends the editing of the current letter. With sauver false its changes are dropped, which
// Supprimer needs; in both cases charge_ becomes false, so the next Actualiser loads from the file
// again.
void TFicheAffichageCourrier::QuitterLettre(bool sauver) {
  if (sauver) Valider();
  charge_ = false;
}

// Brings the editor in line with the list's selection. The argument is not used. Without a list
// screen there is no selection to follow, and the editor stays as it is.
void TFicheAffichageCourrier::Actualiser(int32_t) {
  TFicheListeCourriers* liste = TFicheListeCourriers::Courante();
  if (!liste) return;
  const std::vector<uint32_t> selection = liste->LireSelection();
  const std::string redaction = EcrAffCourrierRedactionLettresTypes;
  if (selection.size() != 1) {
    // The letter is kept before it is hidden, so that nothing typed is lost.
    QuitterLettre(true);
    titre_->setText(QString::fromStdString(redaction));
    MontrerPanneaux(false, false);
    // Several models selected leave the space blank, since the message speaks of no selection at
    // all.
    aucune_->setVisible(selection.empty());
    return;
  }
  const uint32_t modele = selection.front();
  titre_->setText(QString::fromStdString(TLettreType::Libelle(modele) + " - " + redaction));
  // The same model is still being written: loading it again would throw away the typed text. The
  // title above has already been refreshed, as the model may have been renamed.
  if (charge_ && modele == modele_) return;
  // Must come before modele_ changes. Valider writes to the file of modele_, so the other order
  // would put the old letter's text into the newly selected model.
  QuitterLettre(true);
  modele_ = modele;
  TypeLettreTypeXi l{};
  TLettreType::Lire(modele, l);
  const bool droit = DroitLettresEtSMSTypes();
  if (TLettreType::FichierPresent(modele)) {
    MontrerPanneaux(true, false);
    // Typing needs both the user's right and a modifiable model; with either missing the letter is
    // shown read-only.
    cadre_->AutoriserModification(droit && l.EstModifiable);
    Charger(modele);
  } else {
    MontrerPanneaux(false, true);
    // modele_ is already set although nothing is loaded, so the button knows which model needs a
    // new file.
    reattribuer_->setVisible(droit && l.EstModifiable);
    label5_->setVisible(droit && l.EstModifiable);
  }
}

void TFicheAffichageCourrier::Charger(uint32_t modele) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool ok = cadre_->Courrier().ChargerLettreType(modele);
  QApplication::restoreOverrideCursor();
  TypeLettreTypeXi l{};
  TLettreType::Lire(modele, l);
  if (ok) {
    cadre_->AfficherOptionsLettre();
    // Done before charge_ is set, so that what loading and the options display changed does not
    // count as the user's typing.
    cadre_->Courrier().MarquerNonModifie();
    MontrerPanneaux(true, false);
    charge_ = true;
    modele_ = modele;
  } else {
    // A file that exists but does not load is treated like a missing one: the user is offered a
    // new file, and duplicating is disabled.
    MontrerPanneaux(false, true);
    reattribuer_->setVisible(DroitLettresEtSMSTypes() && l.EstModifiable);
    label5_->setVisible(DroitLettresEtSMSTypes() && l.EstModifiable);
    if (TFicheListeCourriers* liste = TFicheListeCourriers::Courante()) liste->BoutonDupliquer()->setEnabled(false);
  }
  cadre_->PreparerCorrecteur();
}

// Builds the stream of an empty letter for a model: its header and the address block of its
// recipient kind. Nothing is saved here; the caller decides which file receives the stream. The
// result is always true.
bool TFicheAffichageCourrier::NouvelleLettre(const TypeLettreTypeXi& modele, std::string& flux, TDateTime date) {
  // Built in a letter of its own: the one being written stays as it is.
  TCourrierVT lettre(nullptr, true);
  TypeEnteteCourrier& e = lettre.Entete();
  e.Destinataire = modele.Destinataire;
  e.Categorie = modele.Categorie;
  ModifierLibelleEntete(e, modele.Libelle.Texte());
  e.DateCreation = date;
  e.EstModifiable = 1;
  e.AvecCadreAdresse = 1;
  e.AvecEntete = 1;
  lettre.ConfigurerRubriques();
  lettre.InsererAdresseEnveloppe(lettre.Rubriques().RubriquesDuGenre(modele.Destinataire));
  // Comes last, because the stream holds only what the letter contains at this moment.
  flux = lettre.EcrireFlux();
  return true;
}

// Gives the model a new file holding an empty letter with its own title, kind and category. The
// tests stop at the first failure, so the file is written only once the stream exists, and the
// missing-file panel stays up after an error.
void TFicheAffichageCourrier::Reattribuer() {
  TypeLettreTypeXi l{};
  std::string flux;
  if (!TLettreType::Lire(modele_, l) || !NouvelleLettre(l, flux, Maintenant()) ||
      !TLettreType::ModifierFichier(modele_, flux)) {
    PortDialoguesCourriers().Erreur(SupConstLettreTypeErreurReattribution);
    return;
  }
  MontrerPanneaux(true, false);
  cadre_->AutoriserModification(DroitLettresEtSMSTypes() && l.EstModifiable);
  Charger(modele_);
  // The model's line is no longer drawn as missing.
  if (TFicheListeCourriers* liste = TFicheListeCourriers::Courante()) liste->Actualiser(true);
}

// Copies a model under a new name and returns the number of the copy, or 0 when none was made. The
// name depends on how many copies of the same source already exist in its kind and category.
uint32_t TFicheAffichageCourrier::DupliquerLettreType(const TypeLettreTypeXi& source) {
  // The copy is made from the source's file, so text still being typed has to reach that file
  // first.
  QuitterLettre(true);
  const std::string titre = source.Libelle.Texte();
  const std::string b = titre + ExtensionLettreType;
  const int32_t copies = NombreCopiesDansTitre(b);
  const std::string prefixe = SupAffCourrierCopiePrefixe;
  int32_t n = 1;
  uint32_t numeroSource = 0;
  for (uint32_t m : TLettreType::ListeParDestinataireEtCategorie(source.Destinataire, source.Categorie)) {
    TypeLettreTypeXi l{};
    if (!TLettreType::Lire(m, l)) continue;
    // A modifiable model is compared by its file name, the others by their title with the
    // extension added.
    const std::string nom = l.EstModifiable ? TLettreType::NomFichier(m) : l.Libelle.Texte() + ExtensionLettreType;
    if (nom.find(b) == std::string::npos) continue;
    if (nom == b) {
      if (!numeroSource && l.Ident == source.Ident) numeroSource = m;
      else if (!numeroSource) numeroSource = m;
    } else if (nom.starts_with(prefixe) && NombreCopiesDansTitre(nom) == copies + 1) {
      ++n;
    }
  }
  const std::string nouveau = n < 2 ? Formater(SupAffCourrierCopieDe.Texte(), {b})
                                    : Formater(SupAffCourrierNiemeCopieDe.Texte(), {n, b});
  // Without a model bearing exactly the source's name there is no file to copy, and an empty title
  // cannot name one.
  if (!numeroSource || titre.empty()) return 0;
  std::string flux;
  uint32_t cree = 0;
  // The extension is taken off by its length to obtain the title, which is then limited to forty
  // characters; the file name keeps its full length.
  const std::string libelle = RognerEspacesADroite(nouveau.substr(0, nouveau.size() - std::string(ExtensionLettreType).size()));
  // The source is read first, and nothing is created if that fails. The copy becomes the default
  // model only when its kind and category have none present.
  if (!TLettreType::RecupererStreamFichier(numeroSource, flux) ||
      !TLettreType::Creer(nouveau, flux, Couper40(libelle), source.Categorie, source.Destinataire, Maintenant(), true,
                          !TLettreType::ExisteDefautPresent(source.Destinataire, source.Categorie), cree)) {
    // The cause is looked up after the failure: a file that already bears the name explains the
    // refusal, otherwise the general message is shown.
    Erreur(TLettreType::FichierNommePresent(nouveau) ? SupConstLettreTypeDejaPresente.Texte()
                                                     : SupConstLettreTypeErreurCreation.Texte());
    return 0;
  }
  return cree;
}

// ---- Letter-model list ----------------------------------------------------------------

TFicheListeCourriers::TFicheListeCourriers(QWidget* parent) : QWidget(parent) {
  setObjectName("TFicheListeCourriers");
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  auto* titre = new TQLSkinPanelTitre(this);
  titre->setObjectName("PanelTitreCourriers");
  titre->setMinimumHeight(24);
  auto* lt = new QHBoxLayout(titre);
  lt->setContentsMargins(4, 2, 4, 2);
  filtre_ = new QComboBox(titre);
  filtre_->setObjectName("CBLettreType");
  lt->addWidget(filtre_, 1);
  l->addWidget(titre);
  liste_ = new TQLSkinListe(this);
  liste_->setObjectName("ListeCourriers");
  {
    const bool droit = DroitLettresEtSMSTypes();
    // With the right, models are created, renamed and deleted in the list.
    TKvdOptions options{TKvdOption::AvecMultiSelec};
    // The right is read once here to set what the list offers; the request handlers below test it
    // again at each action.
    if (droit) {
      options.Inclure(TKvdOption::AvecCreation);
      options.Inclure(TKvdOption::AvecModification);
      options.Inclure(TKvdOption::AvecSuppression);
    }
    PreparerListeCourriers(liste_, options);
    liste_->SetLibelleCreationCourt(QString::fromStdString(TraduireCle("SupConstNouvelle1")));
    liste_->SetLibelleCreationLong(QString::fromStdString(EcrListeCourrierCliquez.Texte()));
    const TChaineRessource* titres[] = {&ColCourrierLibelle, &ColCourrierCategorie};
    for (int32_t colonne = 1; colonne <= 2; ++colonne) {
      auto* c = new TInfoColonneCallbacks(TypeChaineCourte30::De(colonne == 1 ? "ColCourrierLibelle" : "ColCourrierCategorie"),
                                          colonne == 1 ? 180 : 90, colonne,
                                          QString::fromStdString(titres[colonne - 1]->Texte()));
      c->ProcDessinerTitre = DessinerTitreLibelle;
      // The column number is captured by value, since the handler runs long after the loop
      // variable is gone.
      c->SurDessinerCellule = [this, colonne](TKvdCustomAbstractList*, int32_t, int32_t aRow, const QRect& rect,
                                              TListKvdDrawState etat) {
        DessinerCellule(colonne, aRow, rect, etat.Contient(TListKvdDrawStateItem::gdSelected));
      };
      if (colonne == 1) {
        // Only the title can be typed in the list; the category is chosen when the model is
        // created.
        c->Modifiable = droit;
        c->SurModifier = [this](TKvdCustomAbstractList*, int32_t, int32_t aRow, TypeToucheDeValidation& touche,
                                bool& continuer) { ModifierTitre(aRow, touche, continuer); };
      }
      liste_->AjouterInfoColonne(c);
    }
    // Headers are neither selected nor changed; a model shipped with the
    // program, or whose file is missing, is not renamed nor deleted.
    const auto modele = [this](TQLSkinListe*, TListCoord c) {
      const TLigne* l = Ligne(c.Y);
      return l && l->Modele;
    };
    liste_->SurAccederAuPremier = modele;
    liste_->SurAvancer = modele;
    liste_->SurRequeteCreation = [](TQLSkinListe*, TListCoord) { return DroitLettresEtSMSTypes(); };
    liste_->SurRequeteModification = [this](TQLSkinListe*, TListCoord c) {
      const TLigne* l = Ligne(c.Y);
      return l && TitreModifiable(l->Modele);
    };
    liste_->SurRequeteSuppression = [this](TQLSkinListe*, TListCoord c) {
      const TLigne* l = Ligne(c.Y);
      return l && l->Modele && DroitLettresEtSMSTypes() && !TLettreType::EstNonModifiable(l->Modele);
    };
    liste_->SurSelection = [this](TQLSkinListe*) { SelectionChangee(); };
    liste_->SurSuppression = [this](TQLSkinListe*) { Supprimer(); };
    // A row's information: its title and category.
    liste_->SurAccederInfoFantome = [this](TQLSkinListe*, int32_t, int32_t aRow) {
      const TLigne* l = Ligne(aRow);
      return l && l->Modele ? QString::fromStdString(TitreEtCategorie(l->Modele)) : QString();
    };
  }
  l->addWidget(liste_, 1);
  auto* boutons = new QWidget(this);
  boutons->setObjectName("PanelBoutons");
  auto* lb = new QVBoxLayout(boutons);
  lb->setContentsMargins(4, 4, 4, 4);
  dupliquer_ = new QPushButton(QString::fromStdString(EcrListeCourrierDupliquerLaSelection.Texte()), boutons);
  dupliquer_->setObjectName("BtnDupliquer");
  recuperer_ = new QPushButton(QString::fromStdString(EcrListeCourrierRecupererLettreType.Texte()), boutons);
  recuperer_->setObjectName("BtnRecuperer");
  lb->addWidget(dupliquer_);
  lb->addWidget(recuperer_);
  l->addWidget(boutons);
  // activated answers to the user's choice only, so setCurrentIndex called from Activer or Filtrer
  // does not come back here.
  connect(filtre_, &QComboBox::activated, this, &TFicheListeCourriers::Filtrer);
  connect(dupliquer_, &QPushButton::clicked, this, &TFicheListeCourriers::Dupliquer);
  connect(recuperer_, &QPushButton::clicked, this, &TFicheListeCourriers::Recuperer);
  recuperer_->setEnabled(DroitLettresEtSMSTypes());
  listeCourante = this;
}

TFicheListeCourriers::~TFicheListeCourriers() {
  if (listeCourante == this) listeCourante = nullptr;
}

TFicheListeCourriers* TFicheListeCourriers::Courante() { return listeCourante; }

// Translates the combo's position into a recipient kind: position 1 is kind 0, position 2 is kind
// 1. The first position, or none, gives -1 for both kinds, or 0 when students are not managed, as
// only one kind is then listed.
int32_t TFicheListeCourriers::GenreFiltre() const {
  const int32_t i = filtre_->currentIndex();
  if (i <= 0) return GestionParEleves() ? -1 : 0;
  return i - 1;
}

void TFicheListeCourriers::Activer() {
  const QSignalBlocker b(filtre_);
  // Read before clear, which resets the position. It is limited again after the refill: position 2
  // becomes 1 when the students' entry is gone and only two remain.
  const int32_t index = std::max(0, filtre_->currentIndex());
  filtre_->clear();
  filtre_->addItem(QString::fromStdString(EcrListeCourrierToutesLesLettresTypes.Texte()));
  filtre_->addItem(QString::fromStdString(SupConstEnseignants1.Texte()));
  if (GestionParEleves()) filtre_->addItem(QString::fromStdString(TraduireCle("SupConstMajEtudiants")));
  filtre_->setCurrentIndex(std::min(index, filtre_->count() - 1));
  Actualiser(true);
}

void TFicheListeCourriers::Filtrer(int32_t index) {
  if (filtre_->currentIndex() != index) filtre_->setCurrentIndex(index);
  // Kept aside first, because emptying the selection can lead to SelectionChangee, which sets
  // affiche_ to 0.
  const uint32_t affiche = affiche_;
  liste_->ViderSelection();
  Remplir();
  TypeLettreTypeXi l{};
  // The letter on screen stays selected if it passes the new filter; otherwise the editor is told
  // that nothing is selected.
  if (affiche && TLettreType::Lire(affiche, l) && (GenreFiltre() < 0 || GenreFiltre() == l.Destinataire))
    Selectionner(affiche);
  else
    SelectionChangee();
}

// Rebuilds the lines from the models that pass the filter and leaves the selection empty. The
// editor is not told: each caller selects something or calls SelectionChangee afterwards.
void TFicheListeCourriers::Remplir() {
  // While this is set SelectionChangee returns at once; otherwise emptying the list would make the
  // editor leave its letter during a mere refresh.
  remplissage_ = true;
  const int32_t filtre = GenreFiltre();
  lignes_.clear();
  for (uint32_t n : TLettreType::Liste()) {
    TypeLettreTypeXi l{};
    if (!TLettreType::Lire(n, l)) continue;
    if (filtre >= 0 && l.Destinataire != filtre) continue;
    // Kinds other than 0 and 1 have no title line, so their models are not listed.
    if (l.Destinataire != 0 && l.Destinataire != 1) continue;
    if (l.Destinataire == 1 && !GestionParEleves()) continue;
    // The kind's header before its first model.
    if (lignes_.empty() || lignes_.back().Genre != l.Destinataire) lignes_.push_back({0, l.Destinataire});
    // Title lines carry model 0, which the other methods use to recognise them. Two models of kind
    // 0 followed by one of kind 1 make five lines. The models of a kind must follow one another in
    // the source list, or its title would be repeated.
    lignes_.push_back({n, l.Destinataire});
  }
  liste_->ViderSelection();
  const TKvdStringList* g = liste_->Liste();
  // The top row is converted to a rank starting at 1: row 5 under one fixed row gives 5. It is
  // never less than 1.
  liste_->InitialiserNombreLignes(int32_t(lignes_.size()), 2, std::max(1, g->LigneHaut() - g->FixedRows() + 1));
  liste_->Liste()->viewport()->update();
  remplissage_ = false;
  MettreAJourBoutons();
}

// Returns null for the rows above the data, such as the creation row, and for rows past the end.
// The pointer leads into lignes_, so it must not be kept across a call to Remplir.
const TFicheListeCourriers::TLigne* TFicheListeCourriers::Ligne(int32_t aRow) const {
  const int32_t i = aRow - liste_->Liste()->FixedRows();
  return i >= 0 && size_t(i) < lignes_.size() ? &lignes_[size_t(i)] : nullptr;
}

// A model is greyed when its file is absent now or was listed as obsolete at the last refresh.
// Model 0, a title line, is never greyed.
bool TFicheListeCourriers::TitreGrise(uint32_t modele) const {
  return modele && (!TLettreType::FichierPresent(modele) || obsoletes_.count(modele) > 0);
}

// Used for the edit request, the cell's colour and the edit itself, so that what looks editable
// and what can be edited stay the same.
bool TFicheListeCourriers::TitreModifiable(uint32_t modele) const {
  TypeLettreTypeXi l{};
  return modele && DroitLettresEtSMSTypes() && TLettreType::Lire(modele, l) && l.EstModifiable && !TitreGrise(modele);
}

void TFicheListeCourriers::DessinerCellule(int32_t colonne, int32_t aRow, const QRect& rect, bool selectionnee) {
  QPainter* p = liste_->Canevas();
  const TLigne* ligne = Ligne(aRow);
  if (!p || !ligne) return;
  p->save();
  QString texte;
  if (!ligne->Modele) {
    // The kind's title, bold on the skin's colour across the row.
    QFont f = p->font();
    f.setBold(true);
    p->setFont(f);
    if (!selectionnee) p->fillRect(rect, VersQColor(TQLSkinListe::CouleurNiveau(liste_->Liste(), 1, 1)));
    if (colonne == 1)
      texte = QString::fromStdString(ligne->Genre == 0 ? SupListeCourrierTitreLettresEnseignants.Texte()
                                                       : SupListeCourrierTitreLettresEtudiants.Texte());
  } else {
    // Starts empty, so a model that cannot be read draws blank text instead of leftover values.
    TypeLettreTypeXi l{};
    TLettreType::Lire(ligne->Modele, l);
    const bool grise = TitreGrise(ligne->Modele);
    // Only a title that may be typed over keeps the editable cell's colour.
    if (!selectionnee && (colonne != 1 || !TitreModifiable(ligne->Modele)))
      p->fillRect(rect, VersQColor(TQLSkinListe::CouleurFond(liste_->Liste())));
    // Grey takes precedence over blue, which marks the category of a model that cannot be
    // modified. A selected row keeps the colours of the selection.
    if (!selectionnee && grise) p->setPen(QColor(0x80, 0x80, 0x80));
    else if (!selectionnee && colonne == 2 && !l.EstModifiable) p->setPen(QColor(0, 0, 0xFF));
    // Italics mark the default model of its kind and category.
    if (colonne == 1 && l.EstDefaut) {
      QFont f = p->font();
      f.setItalic(true);
      p->setFont(f);
    }
    texte = QString::fromStdString(colonne == 1 ? l.Libelle.Texte() : LibelleCategorieCourrier(l.Categorie));
  }
  p->drawText(rect.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft, texte);
  p->restore();
}

// Model 0 gives -1 even though title lines hold that number, so a title is never selected by
// mistake.
int32_t TFicheListeCourriers::LigneDuModele(uint32_t modele) const {
  for (size_t i = 0; i < lignes_.size(); ++i)
    if (modele && lignes_[i].Modele == modele) return int32_t(i);
  return -1;
}

// Returns model numbers, not ranks, and drops the title lines. The result is sorted, so front() is
// the lowest number and not the first line clicked.
std::vector<uint32_t> TFicheListeCourriers::LireSelection() const {
  std::vector<uint32_t> s;
  for (int32_t i = 1; i <= liste_->NombreSelections(); ++i) {
    const uint32_t rang = liste_->LigneSelectionnee(i);
    if (rang >= 1 && rang <= lignes_.size() && lignes_[rang - 1].Modele) s.push_back(lignes_[rang - 1].Modele);
  }
  std::sort(s.begin(), s.end());
  return s;
}

void TFicheListeCourriers::SelectionnerElements(const std::vector<uint32_t>& elements) {
  // Each line added could signal a change; the flag holds these back so that the editor is
  // refreshed once, at the end, with the whole selection.
  remplissage_ = true;
  liste_->ViderSelection();
  // Models hidden by the filter are passed over. Line positions start at 0 and the list's ranks at
  // 1, hence the added 1.
  for (uint32_t e : elements)
    if (const int32_t r = LigneDuModele(e); r >= 0) liste_->AjouterSelection(uint32_t(r) + 1);
  liste_->MontrerSelection();
  liste_->Liste()->viewport()->update();
  remplissage_ = false;
  SelectionChangee();
}

void TFicheListeCourriers::Selectionner(uint32_t modele) { SelectionnerElements({modele}); }

int32_t TFicheListeCourriers::NombreLignesDonnees() const { return int32_t(lignes_.size()); }

void TFicheListeCourriers::Actualiser(bool garderSelection) {
  // Taken as model numbers before the rebuild, since the same rank may hold another model
  // afterwards.
  const std::vector<uint32_t> selection = garderSelection ? LireSelection() : std::vector<uint32_t>{};
  // A model file removed from the folder since the last refresh is greyed.
  obsoletes_ = TLettreType::ModelesObsoletes();
  Remplir();
  if (garderSelection) SelectionnerElements(selection);
}

void TFicheListeCourriers::MettreAJourBoutons() {
  const bool droit = DroitLettresEtSMSTypes();
  dupliquer_->setEnabled(droit && !LireSelection().empty());
  recuperer_->setEnabled(droit);
}

// Passes the list's selection on to the editor. affiche_ holds the single selected model, or 0 for
// none and for several alike.
void TFicheListeCourriers::SelectionChangee() {
  if (remplissage_) return;
  const std::vector<uint32_t> s = LireSelection();
  const uint32_t nouveau = s.size() == 1 ? s.front() : 0;
  MettreAJourBoutons();
  // Only a real model is skipped when unchanged. Going from no selection to several keeps the
  // value at 0, yet the editor has to change what it shows.
  if (nouveau == affiche_ && nouveau) return;
  affiche_ = nouveau;
  if (TFicheAffichageCourrier* f = TFicheAffichageCourrier::Courante()) f->Actualiser(2);
}

void TFicheListeCourriers::ModifierTitre(int32_t aRow, TypeToucheDeValidation& touche, bool& continuer) {
  continuer = false;
  TKvdStringList* g = liste_->Liste();
  // The creation row is the last of the fixed rows, just above the first line of data.
  const bool creation = aRow == g->FixedRows() - 1 && DroitLettresEtSMSTypes();
  const TLigne* ligne = Ligne(aRow);
  // 0 stands for a creation, here and in the queued call below.
  const uint32_t modele = creation || !ligne ? 0 : ligne->Modele;
  if (!creation && !TitreModifiable(modele)) return;
  QString texte = creation ? QString() : QString::fromStdString(TLettreType::Libelle(modele));
  if (!SaisirTexteDansListe(g, g->RectangleCellule(0, aRow), texte, touche, {}, 0, 40)) return;
  const std::string saisi = texte.toStdString();
  // The list is rebuilt after the entry: not from inside the list's own edit.
  QMetaObject::invokeMethod(
      this,
      [this, modele, saisi] {
        // The model number and text were captured by value, because the line they came from may no
        // longer exist when this runs. A successful creation has already refilled the list and
        // selected the new model, so only a failed one needs the refresh.
        if (modele == 0) {
          if (!Creer(saisi)) Actualiser(true);
        } else {
          Renommer(modele, saisi);
          Actualiser(true);
        }
      },
      Qt::QueuedConnection);
}

bool TFicheListeCourriers::Creer(const std::string& saisi) {
  // Cut before trimming: the cut can fall just after a space, which would otherwise end the title.
  const std::string titre = RognerEspacesADroite(Couper40(saisi));
  if (RognerEspaces(titre).empty()) return false;
  std::vector<std::pair<int32_t, int32_t>> choix;
  const int32_t filtre = GenreFiltre();
  // The choices follow the filter: -1 offers all three pairs, 0 the two of kind 0, and 1 only the
  // pair of kind 1. The pairs stay grouped by kind, as the category window needs.
  if (filtre != 1) choix.insert(choix.end(), {{0, 0}, {0, 1}});
  if (filtre != 0 && GestionParEleves()) choix.push_back({1, 0});
  std::pair<int32_t, int32_t> choisi;
  // Cancelling ends the creation before anything has been written.
  if (!PortDialoguesCourriers().ChoisirCategorie(choix, choisi)) return false;
  TypeLettreTypeXi modele{};
  InitialiserLettreType(modele);
  modele.Libelle.Definir(titre);
  modele.Destinataire = choisi.first;
  modele.Categorie = choisi.second;
  const TDateTime maintenant = Maintenant();
  std::string flux;
  TFicheAffichageCourrier* fiche = TFicheAffichageCourrier::Courante();
  // The file name holds no character a file name refuses.
  const std::string nom = NomFichierDeTitre(titre);
  uint32_t cree = 0;
  // The editor screen builds the stream, so without it no model can be created. The last argument
  // makes the new model the default when its kind and category have none yet.
  if (!fiche || !fiche->NouvelleLettre(modele, flux, maintenant) ||
      !TLettreType::Creer(nom, flux, titre, choisi.second, choisi.first, maintenant, true,
                          !TLettreType::ExisteDefautPresent(choisi.first, choisi.second), cree)) {
    Erreur(TLettreType::FichierNommePresent(nom) ? SupConstLettreTypeDejaPresente.Texte()
                                                 : SupConstLettreTypeErreurCreation.Texte());
    return false;
  }
  Remplir();
  // Selecting the new model also opens it in the editor, ready for writing.
  Selectionner(cree);
  return true;
}

bool TFicheListeCourriers::Renommer(uint32_t modele, const std::string& saisi) {
  TypeLettreTypeXi l{};
  // Checked again because the call was queued: the model or its file may have changed since the
  // title was typed.
  if (!TLettreType::Lire(modele, l) || !l.EstModifiable || !TLettreType::FichierPresent(modele)) return false;
  const std::string titre = RognerEspacesADroite(Couper40(saisi));
  // An unchanged title succeeds without touching the file; otherwise the model's own file would
  // make the name look taken.
  if (titre == l.Libelle.Texte()) return true;
  const std::string nom = NomFichierDeTitre(titre);
  // A title with no usable character leaves only the extension and is refused, as is a name
  // already in the folder.
  if (nom != ExtensionLettreType && !TLettreType::FichierNommePresent(nom) && TLettreType::ModifierNomFichier(modele, nom))
    return true;
  Erreur(TLettreType::FichierNommePresent(nom) ? SupConstLettreTypeDejaPresente.Texte()
                                               : Formater(SupConstLettreTypeIntrouvable.Texte(), {TLettreType::NomFichier(modele)}));
  return false;
}

// Deletes the one selected model after confirmation; with several selected it does nothing. Each
// refusal returns before the editor or the file is touched.
bool TFicheListeCourriers::Supprimer() {
  const std::vector<uint32_t> s = LireSelection();
  if (s.size() != 1 || !DroitLettresEtSMSTypes()) return false;
  const uint32_t modele = s.front();
  if (TLettreType::EstNonModifiable(modele)) return false;
  if (!PortDialoguesCourriers().Confirmer(Formater(EcrListeCourrierSupprimerLettreType.Texte(), {TitreEtCategorie(modele)})))
    return false;
  // Left without saving, since a save would write the file that is about to be deleted. It comes
  // after the question, so answering No leaves the letter as it was.
  if (TFicheAffichageCourrier* f = TFicheAffichageCourrier::Courante()) f->QuitterLettre(false);
  if (!TLettreType::Supprimer(modele, false)) {
    Erreur(SupConstLettreTypeErreurSuppression);
    return false;
  }
  liste_->ViderSelection();
  Actualiser(false);
  // Actualiser(false) empties the list without telling the editor, so the change is signalled
  // here.
  SelectionChangee();
  return true;
}

bool TFicheListeCourriers::Dupliquer() {
  TFicheAffichageCourrier* f = TFicheAffichageCourrier::Courante();
  const std::vector<uint32_t> s = LireSelection();
  if (!f || s.empty()) return false;
  TypeLettreTypeXi l{};
  // With several models selected, only the one with the lowest number is copied.
  if (!TLettreType::Lire(s.front(), l)) return false;
  const uint32_t copie = f->DupliquerLettreType(l);
  if (!copie) return false;
  Remplir();
  Selectionner(copie);
  return true;
}

// Adds chosen letter files to the models, or gives back the file of a model that has lost its own.
// Returns how many files were taken; the message shown depends on that number.
int32_t TFicheListeCourriers::Recuperer() {
  const std::string dossier = TLettreType::RepertoireFichiers();
  const std::vector<std::string> fichiers = PortDialoguesCourriers().ChoisirFichiers(
      dossier, Formater(EcrListeCourrierFiltreFichiers.Texte(), {ExtensionLettreType, ExtensionLettreType}));
  obsoletes_ = TLettreType::ModelesObsoletes();
  int32_t recuperes = 0;
  for (const std::string& chemin : fichiers) {
    std::ifstream f(chemin, std::ios::binary);
    // A file that cannot be opened or read ends the loop, while one that is not a letter is merely
    // skipped. Files taken before that point still count.
    if (!f) break;
    const std::string flux((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (f.bad()) break;
    const std::string nom = QFileInfo(QString::fromStdString(chemin)).fileName().toStdString();
    // Made without an editor, so reading fills only the header, which is all that is needed to
    // file the letter.
    TCourrierVT lettre(nullptr, false);
    if (nom.size() > 255 || !lettre.LireFlux(flux)) continue;
    TypeEnteteCourrier& e = lettre.Entete();
    std::string titre = LibelleEntete(e);
    // If a listed model of the same kind and category already uses this file name, its title is
    // preferred to the one in the file's header.
    for (uint32_t m : TLettreType::ListeParDestinataireEtCategorie(e.Destinataire, e.Categorie)) {
      TypeLettreTypeXi l{};
      if (TLettreType::Lire(m, l) && TLettreType::NomFichier(m) == nom) {
        titre = l.Libelle.Texte();
        // Changes only the header in memory, for the comparison below; the stream is stored as it
        // was read.
        if (l.EstModifiable) e.EstModifiable = 1;
        break;
      }
    }
    uint32_t existant = 0;
    for (uint32_t m : TLettreType::Liste()) {
      TypeLettreTypeXi l{};
      // The same title, ignoring case, the same kind and the same modifiable state mean the same
      // model.
      if (TLettreType::Lire(m, l) && TextesEgauxSansCasse(l.Libelle.Texte(), titre) &&
          l.Destinataire == e.Destinataire && bool(l.EstModifiable) == bool(e.EstModifiable)) {
        existant = m;
        break;
      }
    }
    if (existant) {
      // A known model receives the content only if its file was missing; a file that is present is
      // never overwritten here.
      if (obsoletes_.count(existant) && TLettreType::ModifierFichier(existant, flux)) ++recuperes;
      continue;
    }
    uint32_t cree = 0;
    // The recovered title goes in as text.
    if (TLettreType::Creer(nom, flux, Couper40(titre), e.Categorie, e.Destinataire, Maintenant(), true,
                           !TLettreType::ExisteDefautPresent(e.Destinataire, e.Categorie), cree))
      ++recuperes;
  }
  const std::string message = recuperes == 0   ? EcrListeCourrierAucunCourrierRecupere.Texte()
                              : recuperes == 1 ? Formater(EcrListeCourrier1CourrierRecupere.Texte(), {recuperes})
                                               : Formater(EcrListeCourrierNCourriersRecuperes.Texte(), {recuperes});
  AfficherBoiteDeDialogue(true, message, "", false, 0, 0, 0, nullptr, BD_OK, GB_Information);
  if (recuperes) obsoletes_ = TLettreType::ModelesObsoletes();
  // The refresh below empties the selection without a signal, so affiche_ is reset by hand and the
  // editor is called directly. Otherwise choosing the same model again would be taken for no
  // change.
  affiche_ = 0;
  Actualiser(false);
  if (TFicheAffichageCourrier* f = TFicheAffichageCourrier::Courante()) f->Actualiser(2);
  return recuperes;
}


// ---- Registration ------------------------------------------------------------------------

void ValiderLettreEnCours() {
  // Writes the pending text without leaving the letter, which stays open for editing; without an
  // editor screen it does nothing.
  if (TFicheAffichageCourrier* f = TFicheAffichageCourrier::Courante()) f->Valider();
}

void InstallerEcransCourriers() {
  EnregistrerCadre("TFicheListeCourriers",
                   [](QWidget* parent, TAffichage&) -> QWidget* { return new TFicheListeCourriers(parent); });
  EnregistrerCadre("TFicheAffichageCourrier",
                   [](QWidget* parent, TAffichage&) -> QWidget* { return new TFicheAffichageCourrier(parent); });
  InstallerEcransArchiveCourriers();
  // Each base opened gets the default password letter from the models
  // shipped beside the program, when it has none.
  auto& documents = PortsTraitementApresLecture().CreerDocumentsParDefaut;
  // The function already in place is moved into the new one and runs first, so earlier document
  // creation is kept. Calling this installation twice would wrap it twice.
  documents = [avant = std::move(documents)](TSupNetBase& base) {
    if (avant) avant(base);
    CreerLettreMotDePasseParDefaut(CheminProgramme() + "Courrier");
  };
}

}  // namespace vt
