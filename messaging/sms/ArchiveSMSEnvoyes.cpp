/*
 * Shows the archive of sent SMS for teachers (genre 0) or students (genre 1), as a flat list or a
 * tree of groups, and opens the gateway's invoice page in the browser. The rows, the level, the
 * sort and the selection live in infos_; the list widget only displays them. Actualiser reloads
 * infos_ for the period and then calls Remplir, while folding, sorting and a change of level call
 * Remplir alone. Period, level and sort column are kept in the user's parameters, one slot per
 * genre. Invoice addresses are tried in turn, and a flag shared by the functions involved stops
 * the attempts once the user interrupts.
 */
#include "messaging/sms/ArchiveSMSEnvoyes.h"

#include <curl/curl.h>

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/users/DroitsFonctionnels.h"
#include "base/users/Sessions.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/ParametresTemps.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/EchangeReseau.h"
#include "foundation/text/Format.h"
#include "messaging/letters/ListesCourriers.h"
#include "messaging/letters/PlageJours.h"
#include "messaging/rules/EnvoiSMS.h"
#include "messaging/sms/InstallationSMS.h"
#include "ui/lists/columns/ApplicationColonnes.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/ColonnesDessinees.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/labels/TextesEleves.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/ObjetsAffichage.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "foundation/text/Nombres.h"

namespace vt {

// Stands in the class column for a student row whose class is empty.
inline const TChaineRessource ArchiveSMS_SansDiplome{"SupConstSansDiplome", "Sans diplôme"};

namespace {

// A row that holds only a date, for the date's label.
TLigneArchiveSMS LigneDatee(TDateTime date) {
  // The other fields keep their defaults. Actualiser uses such a row to write the date of the last
  // update with the same label function as the list.
  TLigneArchiveSMS l;
  l.Date = date;
  return l;
}

// The period, level and sort column of each archive are the planner's:
// slots 2 (teachers) and 3 (students) of the archives' parameters.
size_t Emplacement(int32_t genre) { return genre == 1 ? 3 : 2; }

TypePeriode PeriodeArchive(int32_t genre) { return ParametresUtilisateur().PeriodesArchives()[Emplacement(genre)]; }

// The whole set of periods is read, one slot is changed and the set is written back, so the other
// archives keep theirs. The level and the sort are stored the same way.
void NoterPeriodeArchive(int32_t genre, TDateTime debut, TDateTime fin) {
  TParametresUtilisateur& u = ParametresUtilisateur();
  TypePeriodes periodes = u.PeriodesArchives();
  periodes[Emplacement(genre)] = {debut, fin};
  u.DefinirPeriodesArchives(periodes);
}

// A stored value that does not fit falls back to 0, the flat list: 7 gives 0 for both genres, and
// 2 gives 0 for teachers but stays 2 for students.
int32_t NiveauArchive(int32_t genre) {
  const uint32_t niveau = ParametresUtilisateur().OptionsArchives()[Emplacement(genre)];
  // Teachers have no class level.
  return niveau > 4 || (genre == 0 && niveau == 2) ? 0 : int32_t(niveau);
}

void NoterNiveauArchive(int32_t genre, int32_t niveau) {
  TParametresUtilisateur& u = ParametresUtilisateur();
  TypeOptionsArchives options = u.OptionsArchives();
  options[Emplacement(genre)] = uint32_t(niveau);
  u.DefinirOptionsArchives(options);
}

// The parameters hold the column's identifier, not its number; this function and NoterTriArchive
// convert between the two.
int32_t TriArchive(int32_t genre) {
  return ColonneArchiveSMSDepuisIdentifiant(ParametresUtilisateur().TriArchives()[Emplacement(genre)].premiere);
}

void NoterTriArchive(int32_t genre, int32_t colonne) {
  TParametresUtilisateur& u = ParametresUtilisateur();
  TypeTrisArchives tris = u.TriArchives();
  tris[Emplacement(genre)].premiere = IdentifiantColonneArchiveSMS(colonne);
  u.DefinirTriArchives(tris);
}

std::string Cout(double cout) { return NombreAffiche(cout, 3); }

// Seconds the invoice page may take to answer.
constexpr int32_t DelaiFactures = 30;

// Tells OuvrirFacturesSMS that the user interrupted the request, which the plain false of
// PageFacturesSMSRepond cannot say. It outlives the call, so it has to be reset before each new
// series of attempts.
bool& DemandeInterrompue() {
  static bool interrompue = false;
  return interrompue;
}

// libcurl calls this during the transfer, and a value other than 0 makes it abort. The pointer
// must therefore lead to an atomic flag that lives as long as the transfer.
int Arreter(void* drapeau, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return *static_cast<const std::atomic<bool>*>(drapeau) ? 1 : 0;
}

}  // namespace

// True only when the transfer completed and the final status is below 400. The time limits are
// nested: for 30 seconds, the connection gets 15, the whole transfer 30 and the surrounding
// exchange 35, so that libcurl normally gives up first.
bool PageFacturesSMSRepond(const std::string& adresse, int32_t delaiSecondes) {
  CURL* c = curl_easy_init();
  if (!c) return false;
  curl_easy_setopt(c, CURLOPT_URL, adresse.c_str());
  // Asks for the headers alone: the status is enough to know whether the page answers, and the
  // browser loads the page itself.
  curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
  // Keeps libcurl from using signals for its timeouts, which would be unsuitable in a program with
  // several threads.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(std::min<int32_t>(delaiSecondes, 15)));
  curl_easy_setopt(c, CURLOPT_TIMEOUT, long(delaiSecondes));
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  // Despite its name, 0 is what turns the progress callback on; without it Arreter would not be
  // called and an interruption would not stop the transfer.
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &Arreter);
  // Counts as a failure if the exchange ends without having run the transfer.
  CURLcode code = CURLE_FAILED_INIT;
  const TIssueEchange issue =
      ExecuterEchangeReseau(FicheFacturesSMSRecherche.Texte(), delaiSecondes + 5, [&](const std::atomic<bool>& arreter) {
        // The stop flag belongs to the exchange and is known only here, so the callback's data is
        // set just before the transfer starts.
        curl_easy_setopt(c, CURLOPT_XFERINFODATA, &arreter);
        code = curl_easy_perform(c);
      });
  // Stays 0 when no answer arrived. As 0 is also below 400, the final test needs the transfer code
  // as well as the status.
  long statut = 0;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &statut);
  curl_easy_cleanup(c);
  // Interrupted, the planner knows why nothing opens: no fallback, no
  // further box. Out of time, he is told.
  DemandeInterrompue() = issue == TIssueEchange::Interrompu;
  // Either limit may be reached first, libcurl's own or that of the exchange; both lead to the
  // same message, which names the address and the delay.
  if (code == CURLE_OPERATION_TIMEDOUT || issue == TIssueEchange::DelaiDepasse)
    AfficherBoiteDeDialogue(true, adresse + "\r\n" + Format(EchangeReseau_RS_DelaiDepasse_D.Texte(), {delaiSecondes}),
                            "", false, 0, 0, 0, nullptr, BD_OK, GB_Alerte);
  return code == CURLE_OK && statut < 400;
}

bool AdresseFacturesSMSRepond(const std::string& adresse) { return PageFacturesSMSRepond(adresse, DelaiFactures); }

// Holds the two outside actions, testing an address and opening it. It returns a reference to one
// static object, so a caller can replace either function, and OuvrirFacturesSMS will then use the
// replacement.
TPortFacturesSMS& PortFacturesSMS() {
  static TPortFacturesSMS port{AdresseFacturesSMSRepond, [](const std::string& adresse) {
                                 return QDesktopServices::openUrl(QUrl(QString::fromStdString(adresse)));
                               }};
  return port;
}

// An empty host gives an empty address, which the caller skips. The code is percent-encoded so
// that a space or an ampersand in it cannot break the query: "12 A" becomes "12%20A".
std::string AdresseFacturesSMS(const std::string& hote, const std::string& rne) {
  if (hote.empty()) return {};
  const QByteArray code = QUrl::toPercentEncoding(QString::fromStdString(rne));
  return hote + "/4daction/html_facturation.php?RNE=" + code.toStdString();
}

// Tries the main address, then the fallback. The first one that answers settles the result: if the
// browser then fails to open it, false is returned without trying the other. The error box appears
// only when neither answers and the user did not interrupt.
bool OuvrirFacturesSMS(const std::string& rne) {
  const TParametresPasserelleSMS p = ParametresPasserelleSMS();
  // Clears what an earlier call may have left; otherwise an old interruption would end this
  // attempt after the first address that fails.
  DemandeInterrompue() = false;
  for (const std::string& hote : {p.AdresseFactures, p.AdresseFacturesSecours}) {
    const std::string adresse = AdresseFacturesSMS(hote, rne);
    if (!adresse.empty() && PortFacturesSMS().Repond(adresse)) return PortFacturesSMS().Ouvrir(adresse);
    if (DemandeInterrompue()) return false;
  }
  AfficherBoiteDeDialogue(true, FicheFacturesSMSErreur.Texte(), "", false, 0, 0, 0, nullptr, BD_OK, GB_Alerte);
  return false;
}

namespace {

// Columns 1 to 8 have an identifier; any other number gets the entry at index 0 instead of reading
// outside the table.
const char* IdColonneSMS(int32_t colonne) {
  static const char* const ids[] = {"ColArcSMSBidon",   "ColArcSMSDate",      "ColArcSMSClasse",
                                    "ColArcSMSDestinataire", "ColArcSMSModele", "ColArcSMSTelephone",
                                    "ColArcSMSEtat",    "ColArcSMSNombre",    "ColArcSMSCout"};
  return colonne >= 1 && colonne <= 8 ? ids[colonne] : ids[0];
}

// The widths the archive gives its long columns when the catalogue has none.
int32_t LargeurSansCatalogue(int32_t colonne) {
  // Indexed by column number without a range check, so colonne must lie between 0 and 8. Entry 0
  // only fills the place before column 1.
  static const int32_t largeurs[] = {0, 110, 150, 250, 120, 120, 80, 60, 70};
  return largeurs[colonne];
}

// The level of the archive for a level of the list (1 .. its buttons):
// teachers have no class level.
int32_t NiveauDeLaListe(int32_t genre, int32_t niveauListe) {
  // For teachers, button 2 gives level 3 and button 3 gives level 4, while 0 and 1 are unchanged.
  // Students' levels equal their buttons.
  return genre == 0 && niveauListe >= 2 ? niveauListe + 1 : niveauListe;
}
// The inverse of NiveauDeLaListe: for teachers, 3 gives 2 and 4 gives 3. Level 2 does not occur
// for them, as NiveauArchive turns it into 0.
int32_t NiveauDeLArchive(int32_t genre, int32_t niveau) { return genre == 0 && niveau >= 3 ? niveau - 1 : niveau; }

}  // namespace

// Builds the controls and restores the saved choices without loading any SMS itself. The rows
// arrive with Actualiser, through DefinirPeriode or a change of the period.
TFicheListeArchiveSMS::TFicheListeArchiveSMS(QWidget* parent, int32_t genre) : QWidget(parent), genre_(genre) {
  setObjectName("TFicheListeArchiveSMS");
  auto* colonne = new QVBoxLayout(this);
  titre_ = new QLabel(Q(ArchiveSMS_Titre), this);
  QFont gras = titre_->font();
  gras.setBold(true);
  titre_->setFont(gras);
  colonne->addWidget(titre_);
  {
    TypePeriode periode = PeriodeArchive(genre_);
    plage_ = new TPlageJoursArchive(this, periode.debut, periode.fin);
  }
  colonne->addWidget(plage_);

  liste_ = new TQLSkinListe(this);
  liste_->setObjectName("ListeArchiveSMS");
  TKvdOptions options{TKvdOption::AvecMultiSelec, TKvdOption::AvecModification};
  // In consultation mode the list offers no deletion. Supprimer tests the mode again, since the
  // button can lead there too.
  if (ModeConnexion() != MC_Consultation) options.Inclure(TKvdOption::AvecSuppression);
  PreparerListeCourriers(liste_, options);
  // Four levels for students, three for teachers, and the flat list.
  const int32_t niveaux = genre_ == 1 ? 4 : 3;
  liste_->SetNombreNiveaux(niveaux);
  liste_->SetAvecBoutonSansCumul(true);
  // One hint per button, in button order and counting the flat list: four for teachers, five for
  // students. The loop below reads up to index niveaux included, so a level added without its hint
  // would read past the end.
  std::vector<const TChaineRessource*> bulles{&EcrListeArchiveSMSHintBtnNiv0, &EcrListeArchiveSMSHintBtnNiv1};
  if (genre_ == 0) bulles.insert(bulles.end(), {&EcrListeArchiveSMSHintBtnNiv2bis, &EcrListeArchiveSMSHintBtnNiv4});
  else
    bulles.insert(bulles.end(),
                  {&EcrListeArchiveSMSHintBtnNiv2, &EcrListeArchiveSMSHintBtnNiv3, &EcrListeArchiveSMSHintBtnNiv4});
  for (int32_t n = 0; n <= niveaux; ++n) liste_->SetHintNiveau(n, Q(*bulles[size_t(n)]));
  liste_->OnBoutonNiveauClick = [this](TQLSkinListe* s) { ChoisirNiveau(s->NiveauCourant()); };
  // The number c is captured by value, so each column keeps its own when it is drawn later, after
  // the loop has ended.
  for (int32_t c : Colonnes())
    liste_->AjouterInfoColonne(new TColonneCatalogueDessinee(
        SorteListeArchiveSMS, IdColonneSMS(c), LargeurSansCatalogue(c),
        [this, c](int32_t aRow, const QRect& rect, bool selectionnee) { DessinerCellule(c, aRow, rect, selectionnee); }));
  AppliquerTableColonnes(*liste_, SorteListeArchiveSMS, 0);
  liste_->SurSelection = [this](TQLSkinListe*) { SelectionChangee(); };
  liste_->SurSuppression = [this](TQLSkinListe*) { Supprimer(); };
  liste_->SurTrierColonnes = [this](TQLSkinListe* s, TypeTrisChanges) {
    Trier(ColonneArchiveSMSDepuisIdentifiant(s->GetColonneTri(1).toStdString()));
  };
  liste_->SurAccederInfoFantome = [this](TQLSkinListe* s, int32_t, int32_t ligne) {
    // Converts a row of the widget, fixed rows included, to a position in infos_, which counts
    // from 1. With one fixed row, row 1 is position 1. A position without a row gives null.
    const TLigneArchiveSMS* r = infos_.Ligne(ligne - s->Liste()->FixedRows() + 1);
    return r && !r->EstGroupe() ? Q(Format(EcrListeArchiveSMSEnvoyeA.Texte(), {r->Destinataire})) : QString();
  };
  // Hints on the model column only: an SMS's text.
  liste_->SurAccederHint = [this](TQLSkinListe* s, uint32_t colonne, uint32_t ligne, QString& nomCol, int32_t&) {
    nomCol = s->IdentifiantColonneAffichee(int32_t(colonne) + 1);
    const TLigneArchiveSMS* r = infos_.Ligne(int32_t(ligne) - s->Liste()->FixedRows() + 1);
    return r && !r->EstGroupe() && nomCol == IdColonneSMS(CAS_Modele) ? Q(TSMSEnvoye::Texte(r->NumeroSMS)) : QString();
  };
  liste_->SurAutoriserHint = [](TQLSkinListe*, uint32_t, const QString& nomCol) {
    return nomCol == IdColonneSMS(CAS_Modele);
  };
  // In the tree a click on a group row folds or unfolds it.
  liste_->OnMouseUp = [this](TQLSkinListe* s, QMouseEvent* e) {
    // The flat list has no groups to fold, so level 0 is left out along with the other mouse
    // buttons.
    if (!e || e->button() != Qt::LeftButton || infos_.Niveau() == 0) return;
    TKvdStringList* il = s->Liste();
    int32_t col = -1, ligne = -1;
    il->PointVersCellule(e->position().toPoint().x(), e->position().toPoint().y(), col, ligne);
    const TLigneArchiveSMS* r = infos_.Ligne(ligne - il->FixedRows() + 1);
    if (!r || !r->EstGroupe()) return;
    // Folding changes the number of rows, so the list must be refilled for its row count and its
    // marks to match infos_ again.
    infos_.Basculer(ligne - il->FixedRows() + 1);
    Remplir();
  };
  colonne->addWidget(liste_, 1);

  total_ = new QLabel(this);
  total_->setObjectName("PanelTotal");
  colonne->addWidget(total_);
  infosMaj_ = new QLabel(this);
  infosMaj_->setObjectName("PanelInformation");
  infosMaj_->setWordWrap(true);
  // Reserves two lines of text plus 4 pixels for the wrapped message: a line spacing of 15 gives
  // 34.
  infosMaj_->setMinimumHeight(2 * infosMaj_->fontMetrics().lineSpacing() + 4);
  colonne->addWidget(infosMaj_);
  auto* boutons = new QHBoxLayout;
  supprimer_ = new QPushButton(Q(EcrListeArchiveSMSSupprimerSMSSelectionnes), this);
  supprimer_->setObjectName("BtnSupprimer");
  maj_ = new QPushButton(Q(EcrListeArchiveSMSMajEtat), this);
  maj_->setObjectName("BtnMajEtat");
  factures_ = new QPushButton(Q(EcrListeArchiveSMSConsulterLesFactures), this);
  factures_->setObjectName("BtnFactures");
  for (QPushButton* b : {supprimer_, maj_, factures_}) boutons->addWidget(b);
  boutons->addStretch(1);
  colonne->addLayout(boutons);

  // Level and sort must be in infos_ before the first Remplir, which takes from them the button,
  // the sort column and the rows to show.
  infos_.DefinirNiveau(NiveauArchive(genre_));
  infos_.DefinirTri(TriArchive(genre_));

  plage_->SurChangement = [this] {
    NoterPeriodeArchive(genre_, plage_->Debut(), plage_->Fin());
    Actualiser(true);
  };
  connect(supprimer_, &QPushButton::clicked, this, [this] { Supprimer(); });
  connect(maj_, &QPushButton::clicked, this, [this] { MettreAJourEtats(); });
  // The establishment's number is read at each click, so one entered since the window opened is
  // taken into account. Without it no request is made.
  connect(factures_, &QPushButton::clicked, this, [] {
    const std::string rne = NumeroRNEEtablissement();
    if (rne.empty()) {
      AfficherBoiteDeDialogue(true, EcrListeArchiveSMSNoRNENonRenseigne.Texte(), "", false, 0, 0, 0, nullptr, BD_OK,
                              GB_Alerte);
      return;
    }
    OuvrirFacturesSMS(rne);
  });
}

// Saves the level and the sort once more on closing. The period is not saved here, as it is stored
// whenever it changes.
TFicheListeArchiveSMS::~TFicheListeArchiveSMS() {
  NoterNiveauArchive(genre_, infos_.Niveau());
  NoterTriArchive(genre_, infos_.Tri());
}

std::vector<int32_t> TFicheListeArchiveSMS::Colonnes() const {
  std::vector<int32_t> c{CAS_Date, CAS_Classe, CAS_Destinataire, CAS_Modele, CAS_Telephone, CAS_Etat, CAS_Nombre, CAS_Cout};
  // Index 1 is the class column, which teachers do not have. The index depends on the order of the
  // line above and must follow any change to it.
  if (genre_ == 0) c.erase(c.begin() + 1);
  return c;
}

void TFicheListeArchiveSMS::DefinirPeriode(TDateTime debut, TDateTime fin) {
  plage_->Definir(debut, fin);
  // Stores what the control holds after Definir rather than the arguments, so the saved period
  // matches the one displayed and loaded.
  NoterPeriodeArchive(genre_, plage_->Debut(), plage_->Fin());
  Actualiser(true);
}

// Reloads the rows for the current period and refreshes the list, the total and the date of the
// last update. The selection is copied before loading and put back afterwards, and Remplir comes
// last because it marks the selected rows.
void TFicheListeArchiveSMS::Actualiser(bool garderSelection) {
  const std::vector<uint32_t> selection = garderSelection ? infos_.Selection : std::vector<uint32_t>{};
  plage_->Remplir();
  // Every SMS while no week is selected.
  const bool periode = plage_->Active();
  infos_.Charger(genre_, periode ? plage_->Debut() : 0, periode ? plage_->Fin() : 2958465.0,
                 [](uint32_t eleve) { return TexteClassesEleve(eleve); });
  infos_.Selection = selection;
  // Drops the SMS that can no longer be read from the base, so that a deleted one does not stay
  // selected. The record read into s serves only for this test.
  std::erase_if(infos_.Selection, [](uint32_t n) {
    TypeSMSXi s{};
    return !TSMSEnvoye::Lire(n, s);
  });
  Remplir();
  total_->setText(Q(EcrListeArchiveSMSCoutTotal.Texte() + " " + Cout(infos_.TotalGeneral())));
  // Without time parameters the date counts as 0, and the message about the last update is hidden.
  const TParametresTemps* temps = ParametresTempsDe(BaseCourante());
  const TDateTime maj = temps ? temps->DateMajSMS() : 0;
  infosMaj_->setVisible(maj != 0);
  if (maj != 0)
    infosMaj_->setText(Q(Format(EcrListeArchiveSMSInfosDerniereMajEtat1.Texte(),
                                {TInfosAffichageSMSEnvoyes::LibelleDate(LigneDatee(maj))}) +
                         " " + Format(EcrListeArchiveSMSInfosDerniereMajEtat2.Texte(), {maj_->text().toStdString()})));
}

// A column the list does not have, such as the class for teachers, gives a negative index and
// counts as not displayed.
bool TFicheListeArchiveSMS::ColonneAffichee(int32_t colonne) const {
  const int32_t k = liste_->IndiceColonne(IdColonneSMS(colonne));
  return k >= 0 && liste_->EstColonneAffichee(k);
}

// The row counts from 0 here and from 1 in infos_, hence the + 1. A row outside the list gives an
// empty text.
QString TFicheListeArchiveSMS::TexteCellule(int32_t ligne, int32_t colonne) const {
  const TLigneArchiveSMS* r = infos_.Ligne(ligne + 1);
  if (!r) return {};
  const TLigneArchiveSMS& l = *r;
  // A group's label stands in its level's column: the month in the date,
  // the class in the class, the recipient in the recipient.
  switch (colonne) {
    case CAS_Date:
      return Q(TInfosAffichageSMSEnvoyes::LibelleDate(l));
    case CAS_Classe:
      // A month groups SMS of several classes, so its class cell stays empty rather than showing
      // the label for a missing class.
      if (l.Niveau == 1) return {};
      return genre_ == 0 ? QString() : Q(l.Classe.empty() ? ArchiveSMS_SansDiplome.Texte() : l.Classe);
    case CAS_Destinataire:
      return l.Niveau >= 3 ? Q(l.Destinataire) : QString();
    case CAS_Modele:
      return l.EstGroupe() ? QString() : Q(l.Modele);
    case CAS_Telephone:
      return l.EstGroupe() ? QString() : Q(l.Telephone);
    case CAS_Etat:
      return l.EstGroupe() ? QString() : Q(l.Etat);
    case CAS_Nombre:
      // The count is shown on group rows alone, while the cost below is shown on groups and single
      // SMS alike.
      return l.EstGroupe() ? QString::number(l.Nombre) : QString();
    case CAS_Cout:
      return Q(Cout(l.Cout));
  }
  return {};
}

void TFicheListeArchiveSMS::DessinerCellule(int32_t colonne, int32_t aRow, const QRect& rect, bool selectionnee) {
  QPainter* p = liste_->Canevas();
  const int32_t i = aRow - liste_->Liste()->FixedRows();
  const TLigneArchiveSMS* r = infos_.Ligne(i + 1);
  if (!p || !r) return;
  const bool arbre = infos_.Niveau() != 0;
  // Paired with the restore at the end, so the bold font and the white pen set for a group do not
  // carry over to the next cells.
  p->save();
  if (r->EstGroupe()) {
    QFont f = p->font();
    f.setBold(true);
    p->setFont(f);
    // In the tree a group takes its level's colour from its label's column
    // on (a month is written white on it); the cells left of it keep the
    // list's background.
    const int32_t colonneLibelle = r->Niveau == 1 ? CAS_Date : r->Niveau == 2 ? CAS_Classe : CAS_Destinataire;
    // Positions on screen are compared, not column numbers, so the colour follows the order in
    // which the columns are displayed. For a class group, the cells displayed before the class
    // column are not filled.
    const int32_t rangLibelle = liste_->PositionAffichageColonne(liste_->IndiceColonne(IdColonneSMS(colonneLibelle)));
    const int32_t rang = liste_->PositionAffichageColonne(liste_->IndiceColonne(IdColonneSMS(colonne)));
    if (arbre && !selectionnee && rang >= rangLibelle) {
      const QColor fond = VersQColor(TQLSkinListe::CouleurNiveau(liste_->Liste(), NiveauDeLArchive(genre_, r->Niveau),
                                                                 liste_->NombreNiveaux()));
      p->fillRect(rect, fond);
      // White on the month's dark shade (a list without skin has none).
      if (r->Niveau == 1 && fond.lightness() < 128) p->setPen(Qt::white);
    }
  }
  const Qt::Alignment alignement = colonne == CAS_Nombre || colonne == CAS_Cout ? Qt::AlignRight : Qt::AlignLeft;
  p->drawText(rect.adjusted(3, 0, -3, 0), Qt::AlignVCenter | alignement, TexteCellule(i, colonne));
  p->restore();
}

// Brings the widget in line with infos_ without loading anything: sort, level button, number of
// rows, then marks. The marks come after the row count because they are set by row position.
void TFicheListeArchiveSMS::Remplir() {
  // While this is true SelectionChangee returns at once, so emptying and rebuilding the marks
  // below cannot overwrite infos_.Selection, from which they are rebuilt.
  remplissage_ = true;
  // Sorting applies to the flat list only.
  liste_->SetNombreTris(infos_.Niveau() == 0 ? 1 : 0);
  if (infos_.Niveau() == 0) liste_->SetColonneTri(1, IdColonneSMS(infos_.Tri()));
  // The button number differs from the archive's level for teachers: level 3 is shown by button 2.
  if (const int32_t n = NiveauDeLArchive(genre_, infos_.Niveau()); liste_->NiveauCourant() != n) liste_->SetNiveauCourant(n);
  liste_->ViderSelection();
  const TKvdStringList* l = liste_->Liste();
  // The last argument is the first visible row as a position from 1, never less than 1, so a
  // refill keeps the scroll place. With one fixed row and row 12 at the top, it is 12.
  liste_->InitialiserNombreLignes(infos_.NombreLignes(), 2, std::max(1, l->LigneHaut() - l->FixedRows() + 1));
  for (int32_t p = 1; p <= infos_.NombreLignes(); ++p) {
    const TLigneArchiveSMS* r = infos_.Ligne(p);
    if (!r->EstGroupe() &&
        std::find(infos_.Selection.begin(), infos_.Selection.end(), r->NumeroSMS) != infos_.Selection.end())
      liste_->AjouterSelection(uint32_t(p));
  }
  liste_->Liste()->viewport()->update();
  remplissage_ = false;
  // Follows infos_.Selection and not the marked rows, so an SMS still selected there counts even
  // when its row is not displayed.
  supprimer_->setEnabled(ModeConnexion() != MC_Consultation && !infos_.Selection.empty());
}

// Handles changes made by the user: the marked rows are passed as positions to infos_, which turns
// them into its selection.
void TFicheListeArchiveSMS::SelectionChangee() {
  if (remplissage_) return;
  std::vector<int32_t> positions;
  for (int32_t s = 1; s <= liste_->NombreSelections(); ++s) positions.push_back(int32_t(liste_->LigneSelectionnee(s)));
  infos_.LireSelection(positions);
  supprimer_->setEnabled(ModeConnexion() != MC_Consultation && !infos_.Selection.empty());
}

void TFicheListeArchiveSMS::ChoisirNiveau(int32_t bouton) {
  const int32_t niveau = NiveauDeLaListe(genre_, bouton);
  if (niveau != infos_.Niveau()) {
    // The selection is dropped on moving to a level from 1 to 3. Levels 0 and 4 keep it, and
    // Remplir marks again those of its SMS that have a row.
    if (niveau >= 1 && niveau <= 3) infos_.Selection.clear();
    infos_.DefinirNiveau(niveau);
    NoterNiveauArchive(genre_, niveau);
  }
  // Also done when the level is unchanged, which brings the button and the marks back in line with
  // infos_.
  Remplir();
}

void TFicheListeArchiveSMS::Trier(int32_t colonne) {
  // Sorting applies to the flat list only.
  if (infos_.Niveau() != 0) return;
  infos_.DefinirTri(colonne);
  NoterTriArchive(genre_, colonne);
  Remplir();
}

// True only when the whole selection was deleted. An abandoned deletion returns early and leaves
// the list and its selection untouched; a partial failure reloads the list before the message
// appears.
bool TFicheListeArchiveSMS::Supprimer() {
  if (ModeConnexion() == MC_Consultation) return false;
  const TIssueSuppressionSMS issue = infos_.SupprimerSelection();
  if (issue == TIssueSuppressionSMS::Abandonnee) return false;
  // After a failure some SMS may have gone all the same: the list shows
  // what the base holds, those left still selected.
  const bool echec = issue == TIssueSuppressionSMS::Echec;
  // After a success nothing stays selected, so Remplir disables the delete button.
  Actualiser(echec);
  if (echec)
    AfficherBoiteDeDialogue(true, EcrListeArchiveSMSSuppressionIncomplete.Texte(), "", false, 0, 0, 0, nullptr, BD_OK,
                            GB_Alerte);
  return !echec;
}

// Three outcomes: not made, false with no reload; stored in full, a reload and true; stored in
// part or not at all, a reload, a warning and false.
bool TFicheListeArchiveSMS::MettreAJourEtats() {
  const TIssueMajEtatsSMS issue = MettreAJourEtatsSMSEnvoyes();
  // Not made, the planner has been told why and the list stays as it was.
  if (issue == TIssueMajEtatsSMS::NonFaite) return false;
  // The states stored before a failure are shown.
  Actualiser(true);
  const bool faite = issue == TIssueMajEtatsSMS::Effectuee;
  AfficherBoiteDeDialogue(true, (faite ? EcrListeArchiveSMSMajEffectuee : EcrListeArchiveSMSEtatsNonEnregistres).Texte(),
                          "", false, 0, 0, 0, nullptr, BD_OK, faite ? GB_Information : GB_Alerte);
  return faite;
}

void InstallerEcransArchiveSMS() {
  // The recipients are the students' in the students' tab, the teachers' elsewhere.
  EnregistrerCadre("TFicheListeArchiveSMS", [](QWidget* parent, TAffichage& affichage) -> QWidget* {
    // The tab may be null, in which case the frame opens on the teachers' archive (genre 0). The
    // new widget belongs to parent, which deletes it under Qt's ownership rules.
    const TOnglet* onglet = affichage.Onglet();
    return new TFicheListeArchiveSMS(parent, onglet && onglet->Nom() == "ETUDIANTS" ? 1 : 0);
  });
}

}  // namespace vt
