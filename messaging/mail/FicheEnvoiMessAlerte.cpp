/*
 * Builds and runs a form that mails the teachers or students attached to the current course sheet.
 * OuvrirAlerteFicheCours drives it: it sets the student flag, feeds the sheet's rubrics to the
 * recipient lists, collects the detail texts, and shows the form only when someone can be reached.
 * The details serve twice: the insert menu offers them, and they are cut out of the text again
 * when it is saved. Texts pass between uses through TRegistre, read in showEvent and written in
 * closeEvent. Flag, recipients and course must be set before the form is shown, since showEvent
 * derives buttons and texts from them.
 */
#include "messaging/mail/FicheEnvoiMessAlerte.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "base/parametres/ParametresConfiguration.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/commun/TableEntite.h"
#include "data/fiche/Rubriques.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "domain/fiche/FicheCours.h"
#include "domain/textes/TextesCours.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "messaging/mail/ParametresCourrier.h"
#include "messaging/rules/EnvoiCourriers.h"
#include "screens/selection/ControleNomme.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/legacy/Registre.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"

namespace vt {

namespace {

namespace fs = std::filesystem;

// Where the texts of the form are kept between two uses.
constexpr const char* CleTextes = "ContenuMailCommun";

std::string LireTexte(const char* nom) { return TRegistre().LireChaine(CleTextes, nom); }
void EcrireTexte(const char* nom, const std::string& valeur) { TRegistre().EcrireChaine(CleTextes, nom, valeur); }

// Replaces each occurrence in place and resumes after the inserted text, so the replacement is not
// searched again. With "a12b12", "12" and "<...>", the first hit at 1 gives "a<...>b12", the
// search resumes at 6 and finds the next at 7. An empty search string would match at each position
// without end, hence the early return.
void Remplacer(std::string& texte, const std::string& de, const std::string& par) {
  if (de.empty()) return;
  for (size_t p = 0; (p = texte.find(de, p)) != std::string::npos; p += par.size()) texte.replace(p, de.size(), par);
}

}  // namespace

TFicheEnvoiMessAlerte::TFicheEnvoiMessAlerte(QWidget* parent)
    : TQLSkinFormArrondie(parent, Q(EcrEnvoiMessAlerteDestineAuxPersonnes),
                          ServicesApplicationToolkit().GetSkinData(1)) {
  PreparerFicheDialogue(*this, "FicheEnvoiMessAlerte");
  auto* colonne = new QVBoxLayout(Client());
  auto* ligneObjet = new QHBoxLayout;
  ligneObjet->addWidget(new QLabel(Q(EcrEnvoiMailObjet) + " :", Client()));
  objet_ = Nomme(new TQLbsSkinEdit(Client()), "EditObjet");
  ligneObjet->addWidget(objet_, 1);
  inserer_ = Nomme(new TQLbsSkinButton(Client()), "ButtonInserer");
  inserer_->setText(Q(EcrEnvoiMessAlerteInserer));
  inserer_->setFixedSize(90, 25);
  ligneObjet->addWidget(inserer_);
  colonne->addLayout(ligneObjet);
  corps_ = Nomme(new QPlainTextEdit(Client()), "MemoCorpsMessage");
  // With this policy Qt emits customContextMenuRequested instead of opening its own menu, which
  // lets the handler below add the insert submenu to the standard one.
  corps_->setContextMenuPolicy(Qt::CustomContextMenu);
  colonne->addWidget(corps_, 1);
  auto* lignePieces = new QHBoxLayout;
  lignePieces->addWidget(new QLabel(Q(EcrEnvoiMailJoindre) + " ", Client()));
  auto* piecesJointesTexte = Nomme(new QLineEdit(Client()), "MemoPieceJointe");
  piecesJointes_ = new TChampFichiersJoints(piecesJointesTexte);
  lignePieces->addWidget(piecesJointesTexte, 1);
  joindre_ = Nomme(new TQLbsSkinButton(Client()), "BtnPieceJointe");
  joindre_->setText(QStringLiteral("..."));
  joindre_->setToolTip(Q(EcrEnvoiMailInsererFichier));
  joindre_->setFixedSize(30, 25);
  lignePieces->addWidget(joindre_);
  colonne->addLayout(lignePieces);
  fermerFenetre_ = Nomme(new QCheckBox(Q(EcrEnvoiMessAlerteFermerFenetre), Client()), "CheckBoxFermerFenetre");
  colonne->addWidget(fermerFenetre_);
  auto* boutons = new QHBoxLayout;
  boutons->addStretch(1);
  envoyerEnseignants_ = Nomme(new TQLbsSkinButton(Client()), "ButtonEnvoyerProfesseur");
  envoyerEtudiants_ = Nomme(new TQLbsSkinButton(Client()), "ButtonEnvoyerEleve");
  envoyerTous_ = Nomme(new TQLbsSkinButton(Client()), "ButtonEnvoyerProfesseurEleve");
  fermer_ = Nomme(new TQLbsSkinButton(Client()), "ButtonFermer");
  fermer_->setText(Q(EcrEnvoiMessAlerteFermer));
  for (TQLbsSkinButton* b : {envoyerEnseignants_, envoyerEtudiants_, envoyerTous_, fermer_}) {
    b->setFixedHeight(25);
    b->setMinimumWidth(90);
    boutons->addWidget(b);
  }
  colonne->addLayout(boutons);

  connect(envoyerEnseignants_, &QAbstractButton::clicked, this, [this] { Envoyer(true, false); });
  connect(envoyerEtudiants_, &QAbstractButton::clicked, this, [this] { Envoyer(false, true); });
  connect(envoyerTous_, &QAbstractButton::clicked, this, [this] { Envoyer(true, true); });
  connect(fermer_, &QAbstractButton::clicked, this, [this] { close(); });
  connect(joindre_, &QAbstractButton::clicked, this, [this] { piecesJointes_->Choisir(this); });
  // The choice is stored as soon as the box is toggled, not when the form closes; showEvent
  // therefore blocks this signal while it loads the stored value.
  connect(fermerFenetre_, &QCheckBox::toggled, this,
          [](bool coche) { TDemandeParametresInternet::DefinirFermerFenetreApresEnvoi(coche); });
  connect(inserer_, &QAbstractButton::clicked, this, [this] {
    // The menu can live on the stack because exec blocks until it closes; the actions run before
    // it is destroyed.
    QMenu menu(this);
    ConstruireMenu(menu);
    menu.exec(inserer_->mapToGlobal(QPoint(0, inserer_->height() + 5)));
  });
  connect(corps_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    // Qt hands ownership of the standard menu to the caller, so the unique_ptr frees it, along
    // with the submenu it owns, once exec returns.
    std::unique_ptr<QMenu> menu(corps_->createStandardContextMenu());
    menu->addSeparator();
    ConstruireMenu(*menu->addMenu(Q(EcrEnvoiMessAlerteInserer)));
    menu->exec(corps_->mapToGlobal(p));
  });
  // The insert button works on the field that had the focus last.
  for (QWidget* w : {static_cast<QWidget*>(objet_), static_cast<QWidget*>(corps_)}) w->installEventFilter(this);
  SetClientSize(560, 400);
}

void TFicheEnvoiMessAlerte::ViderDestinataires() {
  enseignants_.Vider();
  etudiants_.Vider();
}

// Sorts a rubric into one of the two lists; a rubric without an element, or of another category,
// adds nobody. GestionEtudiants is read here, so it has to be set before the first call: turning
// it on later does not bring back the students skipped.
void TFicheEnvoiMessAlerte::AjouterDestinatairesDeRubrique(const TRubrique& r) {
  if (!r.Element) return;
  const TypeGenreRessource genre = CategorieVersGenre(r.Categorie);
  // Teachers are recognised by category, students by genre. The genre test alone is not trusted to
  // tell groups apart from subjects and rooms, so those two categories are excluded explicitly.
  if (r.Categorie == GenreVersCategorie(uint8_t(TypeGenreRessource::Professeur))) {
    enseignants_.Ajouter(r.Element);
  } else if (GestionEtudiants && (genre == TypeGenreRessource::Classe || genre == TypeGenreRessource::TD ||
                                  genre == TypeGenreRessource::Option) &&
             r.Categorie != CategorieMatiere && r.Categorie != CategorieSalle) {
    for (uint32_t eleve : ElevesDeLaRessource(r.Element)) etudiants_.Ajouter(eleve);
  }
}

bool TFicheEnvoiMessAlerte::EstActivable() const {
  return enseignants_.Nombre() > 0 || (GestionEtudiants && etudiants_.Nombre() > 0);
}

// Counts people with an address, where EstActivable counts people at all. GestionEtudiants needs
// no test because students are added only while it is on.
bool TFicheEnvoiMessAlerte::DestinataireValideDisponible() const {
  return enseignants_.NombreAvecEmail() > 0 || etudiants_.NombreAvecEmail() > 0;
}

// A course of 0 stands for no single course: the insert button then stays disabled and showEvent
// never restores texts kept for one course.
void TFicheEnvoiMessAlerte::DefinirCours(uint32_t cours, std::vector<std::string> details) {
  cours_ = cours;
  details_ = std::move(details);
}

std::string TFicheEnvoiMessAlerte::FormeGenerique(const std::string& texte) const {
  std::string r = texte;
  // Longer details first, so that a detail inside another is not cut.
  std::vector<std::string> tries;
  for (const std::string& d : details_)
    if (!d.empty()) tries.push_back(d);
  // Given the details "Lundi 8h" and "8h", the text "Lundi 8h" becomes "<...>"; taking "8h" first
  // would leave "Lundi <...>" and the longer detail would no longer be found.
  std::sort(tries.begin(), tries.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
  for (const std::string& d : tries) Remplacer(r, d, "<...>");
  return r;
}

// Each action carries its index in details_, and the summary carries the first index past the end.
// With three details the actions pass 0, 1 and 2, and the summary passes 3. Inserer relies on this
// convention, so the two have to change together.
void TFicheEnvoiMessAlerte::ConstruireMenu(QMenu& menu) {
  for (int32_t i = 0; i < int32_t(details_.size()); ++i)
    menu.addAction(QString::fromStdString(details_[size_t(i)]), this, [this, i] { Inserer(i); });
  menu.addSeparator();
  menu.addAction(Q(EcrEnvoiMessAlerteResume), this, [this] { Inserer(int32_t(details_.size())); });
}

void TFicheEnvoiMessAlerte::Inserer(int32_t index) {
  // Before either field has had the focus dernierChamp_ is null, and the text goes to the body.
  const bool dansObjet = dernierChamp_ == objet_;
  std::string texte;
  if (index >= 0 && index < int32_t(details_.size())) {
    texte = details_[size_t(index)];
  } else {
    // An index outside the list means the summary: all details joined, each followed by its
    // separator. The subject is a single line and gets blanks, so "Maths" and "Lundi" give "Maths
    // Lundi " there, and one line each in the body.
    for (const std::string& d : details_) texte += d + (dansObjet ? " " : "\n");
  }
  if (dansObjet) objet_->insert(QString::fromStdString(texte));
  else corps_->insertPlainText(QString::fromStdString(texte));
}

// Chooses the send buttons from who is in the lists: teachers only, both groups, or students only.
// Visibility and enabling are both set in each case, so nothing remains from a previous display.
void TFicheEnvoiMessAlerte::DisposerBoutons() {
  envoyerTous_->setText(Q(EcrEnvoiMessAlerteEnvoyerEnseignantsEtudiants));
  envoyerEnseignants_->setText(Q(EcrEnvoiMessAlerteEnvoyerAuxEnseignants));
  envoyerEtudiants_->setText(Q(EcrEnvoiMessAlerteEnvoyerAuxEtudiant));
  for (TQLbsSkinButton* b : {envoyerTous_, envoyerEnseignants_, envoyerEtudiants_})
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 24);
  const bool avecEtudiants = GestionEtudiants && etudiants_.Nombre() > 0;
  const bool avecEnseignants = enseignants_.Nombre() > 0;
  if (!avecEtudiants) {
    envoyerEtudiants_->setVisible(false);
    envoyerEtudiants_->setEnabled(false);
    envoyerTous_->setVisible(false);
    envoyerTous_->setEnabled(false);
    // With a single group present its button is enabled without counting addresses:
    // OuvrirAlerteFicheCours opens the form only if someone has one, and that someone must be in
    // this group. The last case relies on the same check.
    envoyerEnseignants_->setVisible(true);
    envoyerEnseignants_->setEnabled(true);
  } else if (avecEnseignants) {
    envoyerEtudiants_->setVisible(true);
    envoyerEtudiants_->setEnabled(etudiants_.NombreAvecEmail() > 0);
    envoyerEnseignants_->setVisible(true);
    envoyerEnseignants_->setEnabled(enseignants_.NombreAvecEmail() > 0);
    envoyerTous_->setVisible(true);
    // Sending to both needs an address in each group. With two teachers who have one and thirty
    // students who have none, only the teachers' button is enabled.
    envoyerTous_->setEnabled(envoyerEtudiants_->isEnabled() && envoyerEnseignants_->isEnabled());
  } else {
    envoyerEtudiants_->setVisible(true);
    envoyerEtudiants_->setEnabled(true);
    envoyerEnseignants_->setVisible(false);
    envoyerEnseignants_->setEnabled(false);
    envoyerTous_->setVisible(false);
    envoyerTous_->setEnabled(false);
  }
}

void TFicheEnvoiMessAlerte::showEvent(QShowEvent* e) {
  TQLSkinFormArrondie::showEvent(e);
  {
    // Without the blocker, setting the box would fire toggled and write the value just read
    // straight back to the settings.
    const QSignalBlocker bloque(fermerFenetre_);
    fermerFenetre_->setChecked(TDemandeParametresInternet::FermerFenetreApresEnvoi());
  }
  DisposerBoutons();
  // The texts as typed come back only for the very course they were saved with; otherwise the
  // generic ones are loaded. The test on 0 matters because a sheet of several courses can save "0"
  // as its number.
  const bool duCours = cours_ != 0 && LireTexte("IdentCoursSansInfos") == std::to_string(cours_);
  objet_->setText(QString::fromStdString(LireTexte(duCours ? "FicheCours.Objet" : "ObjetCoursSansInfos")));
  corps_->setPlainText(QString::fromStdString(LireTexte(duCours ? "FicheCours.Contenu" : "ContenuCoursSansInfos")));
  // Attachments are emptied at each showing, so files added before the form is shown are lost;
  // AjouterPiecesJointes has to come after.
  piecesJointes_->Vider();
  joindre_->setToolTip(Q(EcrEnvoiMailInsererFichier));
  // Stays disabled until a text field takes the focus, which eventFilter notices; the focus goes
  // to the close button so that neither field has it at first.
  inserer_->setEnabled(false);
  fermer_->setFocus();
}

void TFicheEnvoiMessAlerte::EnregistrerTextes() {
  const std::string objet = objet_->text().toStdString();
  const std::string corps = corps_->toPlainText().toStdString();
  // Both texts are compared with their generic form to learn whether they hold a course detail.
  const std::string objetGenerique = FormeGenerique(objet), corpsGenerique = FormeGenerique(corps);
  EcrireTexte("ObjetCoursSansInfos", objetGenerique);
  EcrireTexte("ContenuCoursSansInfos", corpsGenerique);
  // A difference means that at least one detail was found. With the detail "Salle 12", "Cours en
  // Salle 12" has the generic form "Cours en <...>", so the typed texts are kept too, along with
  // the course number that showEvent compares.
  if (objet != objetGenerique || corps != corpsGenerique) {
    EcrireTexte("FicheCours.Objet", objet);
    EcrireTexte("FicheCours.Contenu", corps);
    EcrireTexte("IdentCoursSansInfos", std::to_string(cours_));
  }
}

void TFicheEnvoiMessAlerte::closeEvent(QCloseEvent* e) {
  EnregistrerTextes();
  piecesJointes_->Vider();
  TQLSkinFormArrondie::closeEvent(e);
}

bool TFicheEnvoiMessAlerte::eventFilter(QObject* objet, QEvent* e) {
  // Only observes: the event still goes on to the base class, so the field takes the focus
  // normally. Focus moving to the insert button leaves dernierChamp_ alone, which is how Inserer
  // knows its target.
  if ((objet == objet_ || objet == corps_) && e->type() == QEvent::FocusIn) {
    dernierChamp_ = static_cast<QWidget*>(objet);
    // A sheet of several courses has no one course whose details to insert.
    inserer_->setEnabled(cours_ != 0 && !details_.empty());
  }
  return TQLSkinFormArrondie::eventFilter(objet, e);
}

void TFicheEnvoiMessAlerte::AjouterPiecesJointes(const QStringList& chemins) { piecesJointes_->Ajouter(chemins); }

void TFicheEnvoiMessAlerte::Envoyer(bool enseignants, bool etudiants) {
  // A null list leaves that group out of the sending. The editor separates lines with a bare line
  // feed while mail uses CR LF, so "a\nb" leaves as "a\r\nb".
  TEnvoiMail::Envoyer(enseignants ? &enseignants_ : nullptr, etudiants ? &etudiants_ : nullptr, false,
                      &piecesJointes_->Chemins(), corps_->toPlainText().replace("\n", "\r\n").toStdString(),
                      objet_->text().toStdString());
  // Has to follow the sending, because closing runs closeEvent, which empties the attachments.
  if (fermerFenetre_->isChecked()) close();
}

// Returns either nothing, for course 0, a closed table or a failed read, or exactly three texts,
// some of them possibly empty; the caller filters those out.
std::vector<std::string> DetailsTemporelsCours(uint32_t cours) {
  if (!cours || !XiCours) return {};
  // The course texts read the current course; the table's is given back.
  TPositionXi position(XiCours);
  if (!XiLire(XiCours, cours)) return {};
  std::vector<std::string> textes{TTextesCours::TextePeriode(TypeDomaineHebdomadaire::MasqueSemaines),
                                  TTextesCours::TexteJourHeure(true), TTextesCours::TexteDuree()};
  // The list column's alignment blanks do not go into a mail.
  for (std::string& t : textes) t = QString::fromStdString(t).trimmed().toStdString();
  return textes;
}

void OuvrirAlerteFicheCours() {
  TFicheEnvoiMessAlerte fiche(QApplication::activeWindow());
  const TParametresConfiguration* configuration = ParametresConfigurationDe(BaseCourante());
  // Must precede the loop below, which fills the student list only if this flag is set. Without a
  // configuration the form deals with teachers alone.
  fiche.GestionEtudiants = configuration && configuration->GestionParEleves();
  const TypeFicheCours& cours = FicheCours();
  std::vector<std::string> details;
  // Subject, teachers, groups, classes, TD groups, options, rooms: each
  // rubric of the sheet (the first of each kind is its creation row).
  for (uint8_t categorie = 0; categorie < TypeFicheCours::NombreCategories; ++categorie) {
    for (size_t rang = 2; rang <= cours.NombreRubriques(categorie); ++rang) {
      const TRubrique* r = cours.RubriqueDeCategorie(rang, categorie);
      if (!r) continue;
      fiche.AjouterDestinatairesDeRubrique(*r);
      const std::string texte = TexteRubrique(r, false, 0);
      if (!texte.empty()) details.push_back(texte);
    }
  }
  // Only a sheet of exactly one course has a number. With three courses it is 0, so
  // DetailsTemporelsCours returns nothing and only the resource texts become details.
  const uint32_t numero = cours.Cours.Nombre == 1 ? cours.Cours.Bloc[0] : 0;
  for (std::string& texte : DetailsTemporelsCours(numero))
    if (!texte.empty()) details.push_back(std::move(texte));
  fiche.DefinirCours(numero, std::move(details));
  // Both tests matter to DisposerBoutons, which enables the button of a lone group without looking
  // at its addresses.
  if (!fiche.EstActivable() || !fiche.DestinataireValideDisponible()) {
    AfficherBoiteDeDialogue(true, EcrEnvoiMessAlerteAucuneAdresse.Texte(),
                            EcrEnvoiMessAlerteDestineAuxPersonnes.Texte(), true, 0, 0, 0, nullptr, BD_OK,
                            GB_Information);
    return;
  }
  fiche.exec();
}

}  // namespace vt
