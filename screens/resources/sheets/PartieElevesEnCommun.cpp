/*
 * Resolves the pairs of parts that share students without a link, from detection to the applied
 * result. ControlerPartiesElevesEnCommun gets the table of pairs and gives it to a modal dialog,
 * whose clicks change that table alone. Valider then hands it to AppliquerPairesParties, which
 * withdraws students, splits groups, adjusts courses and writes the links, noting the changes in a
 * bilan that the check copies out for the report. Both lists read the table again at each paint,
 * so a list row is tied to its table row by position. The installation at the end plugs the check
 * into two hooks of the program.
 */
#include "screens/resources/sheets/PartieElevesEnCommun.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <set>

#include "base/creation/TraitementApresLecture.h"
#include "base/parametres/ParametresConfiguration.h"
#include "screens/resources/rules/Diplomes.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "data/cours/EnregistrementCours.h"
#include "data/relations/ParcoursCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/ressources/MarquesRessources.h"
#include "database/xi/Xi.h"
#include "domain/services/TraitementsCours.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/Patience.h"
#include "screens/courses/extraction/ExtractionCours.h"
#include "screens/resources/commands/OperationsEleves.h"
#include "screens/selection/Confirmation.h"
#include "services/contrats/Accesseurs.h"
#include "services/contrats/ServiceVT_Cours.h"
#include "services/traitements/TraitementsVT_RelationRessourceEleve.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/lists/labels/TextesEleves.h"
#include "screens/selection/FicheDeLaListe.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/Images.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {

inline const TChaineRessource PartieEleves_Ligne1{
    "EcrPartieElevesEnCommunPremiereLigne", "Des parties sans lien entre elles ont des étudiants en commun."};
inline const TChaineRessource PartieEleves_Ligne2{"EcrPartieElevesEnCommunDeuxiemeLigne",
                                                  "Pour chaque paire de parties, vous devez :"};
inline const TChaineRessource PartieEleves_Ligne3{"EcrPartieElevesEnCommunTroisiemeLigne",
                                                  "- soit rétablir le lien (double clic sur"};
// Kept apart from the start of the sentence because the dialog puts the picture of the restored
// link between the two.
inline const TChaineRessource PartieEleves_Ligne3Suite{"EcrPartieElevesEnCommunTroisiemeLigneSuite", ")"};
inline const TChaineRessource PartieEleves_Ligne4{
    "EcrPartieElevesEnCommunQuatriemeLigne",
    "les cours dont les places posent problème seront signalés puis dépositionnés"};
inline const TChaineRessource PartieEleves_Ligne5{
    "EcrPartieElevesEnCommunCinquiemeLigne",
    "- soit décocher les étudiants en commun d'une des deux parties jusqu'à disparition de"};
inline const TChaineRessource PartieEleves_ListeDePartie{"EcrPartieElevesEnCommunListeDePartie", "Parties"};
inline const TChaineRessource PartieEleves_ListeDePartieOuDiplome{"EcrPartieElevesEnCommunListeDePartieOuDiplome",
                                                                  "Parties ou diplômes"};
inline const TChaineRessource PartieEleves_AutresClasses{"EcrPartieElevesEnCommunLabelJauneAutresClasses",
                                                         "Entre diplômes différents"};
inline const TChaineRessource PartieEleves_Partie1{"EcrPartieElevesEnCommunPartie1", "Partie 1"};
inline const TChaineRessource PartieEleves_Lien{"EcrPartieElevesEnCommunLien", "Lien"};
inline const TChaineRessource PartieEleves_Partie2{"EcrPartieElevesEnCommunPartie2", "Partie 2"};
inline const TChaineRessource PartieEleves_ElevesConcernes{"EcrPartieElevesEnCommunElevesConcernes",
                                                           "Étudiants concernés"};
inline const TChaineRessource PartieEleves_Etudiants{"SupConstEtudiants", "Étudiants"};
inline const TChaineRessource PartieEleves_Annuler{"SupConstAnnuler", "Annuler"};
inline const TChaineRessource PartieEleves_Valider{"SupConstValider", "Valider"};
inline const TChaineRessource PartieEleves_Retablir{"EcrPartieElevesEnCommunRetablir", "Rétablir tous les liens"};
// Shown during validation and also while ReprendreGestionEleves runs its check.
inline const TChaineRessource PartieEleves_Traitement{"SupConstTraitement_en_cours_...7", "Traitement en cours..."};
inline const TChaineRessource PartieEleves_Incoherences{
    "SupFichiIncoherencesLiensEnFonctionDesEleves",
    "Des parties sans lien ont des étudiants en commun dans des diplômes dont les liens suivent les étudiants."};

namespace {

using G = TypeGenreRessource;

// A number that cannot be read gives false, so the painting code treats it as a part and not as a
// diploma.
bool EstDiplome(uint32_t ressource) {
  TypeRessourceXi r{};
  return TRessource::Lire(ressource, r) && r.genre == G::Classe;
}

QString TextePartie(uint32_t ressource) {
  return Q(LibelleTDOptionSelonAffichage(ressource, false, GA_Liste));
}

// The link column's pictures, drawn when the program carries none of that
// name: a link between parts, the same with students, and the broken link
// of students kept in both (white over a selected row).
QImage DessinerLienPaires(const std::string& nom) {
  // DessinerPaire centres the picture with the same 26 and 8, so a change of size must be made in
  // both places.
  QImage image(26, 8, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // rfind from position 0 is a prefix test: it accepts the plain name and the one ending in Blanc.
  const bool sansLien = nom.rfind("LienEtudiantsSansLien", 0) == 0;
  const bool blanc = nom == "LienEtudiantsSansLienBlanc";
  const QColor trait = blanc ? QColor(Qt::white) : sansLien ? QColor(200, 0, 0) : QColor(40, 90, 170);
  p.setPen(QPen(trait, 1.4));
  // The broken link is two strokes, from 1 to 10 and from 16 to 25, with a slash in the gap
  // between them. The whole link is a double line across the full width.
  if (sansLien) {
    p.drawLine(QPointF(1, 4), QPointF(10, 4));
    p.drawLine(QPointF(16, 4), QPointF(25, 4));
    p.drawLine(QPointF(11, 1), QPointF(15, 7));
  } else {
    p.drawLine(QPointF(1, 2.5), QPointF(25, 2.5));
    p.drawLine(QPointF(1, 5.5), QPointF(25, 5.5));
  }
  if (nom != "LienEntrePartie") {
    // The students: two heads over the link.
    p.setPen(Qt::NoPen);
    p.setBrush(blanc ? QColor(Qt::white) : QColor(0, 140, 60));
    p.drawEllipse(QPointF(9, 4), 2.2, 2.2);
    p.drawEllipse(QPointF(17, 4), 2.2, 2.2);
  }
  return image;
}

// Row aRow of a list as a row of its table, from 0.
int32_t RangPaires(const TKvdCustomAbstractList* liste, int32_t aRow) { return aRow - liste->FixedRows(); }

// The canvas is shared with the cells painted afterwards, so the bold font is set between save and
// restore and does not spill into them.
void DessinerTitrePaires(TKvdCustomAbstractList* liste, const QRect& rect, const QString& titre) {
  QPainter* p = liste->Canvas();
  if (!p) return;
  p->save();
  QFont gras = p->font();
  gras.setBold(true);
  p->setFont(gras);
  DessinerTexteAvecMarges(*p, rect.adjusted(0, 1, 0, 0), titre, 2, 2, Qt::AlignHCenter);
  p->restore();
}

// Makes a column whose title is drawn by DessinerTitrePaires. The identifier matters beyond the
// title: the painting and click code decides what a cell holds by comparing it with "1", "2" and
// "3". The callers in this unit set the cell drawing themselves, then pass the column to
// AjouterInfoColonne.
TInfoColonneCallbacks* ColonnePaires(const char* identifiant, int32_t largeur, const QString& titre) {
  TypeChaineCourte30 id{};
  id.Definir(identifiant);
  auto* c = new TInfoColonneCallbacks(id, largeur, 0, titre);
  c->SurDessinerTitre = [](TKvdCustomAbstractList* liste, int32_t aCol, int32_t, const QRect& rect,
                           TListKvdDrawState) {
    const auto* dessinee = qobject_cast<const TKvdDrawAbstractList*>(liste);
    // The column is found again from its displayed position at each paint, so the callback
    // captures nothing and one body serves both lists.
    if (const TInfoColonne* colonne = dessinee ? dessinee->ColonneALaPosition(aCol) : nullptr)
      DessinerTitrePaires(liste, rect, colonne->GetLibelle());
  };
  return c;
}

TQLSkinListe* NouvelleListePaires(QWidget* parent, const char* nom) {
  auto* l = new TQLSkinListe(parent);
  l->setObjectName(nom);
  // The single fixed row carries the titles; RangPaires subtracts it to reach the table, so list
  // row 1 is table row 0.
  l->Liste()->SetFixedRows(1);
  l->Liste()->SetDefaultRowHeight(19);
  // No sort is offered: a row number is used directly as an index in the table of pairs or
  // students, and a reordered list would act on the wrong entry.
  l->SetNombreTris(0);
  return l;
}

bool SupprimerRessourceDuCours(uint32_t cours, uint32_t ressource) {
  return AppelerService<IServiceCours>(
      [&](IServiceCours& s) { return s.SupprimerRelationCoursCoursEtRessource(cours, ressource); });
}

// Places are half-open intervals, so courses that merely touch do not overlap. With a at place 10
// for 4 places, a course starting at 14 gives 14 < 14, false; one starting at 13 overlaps.
bool PlacesSeChevauchent(const TypeCoursXi& a, const TypeCoursXi& b) {
  return a.place < b.place + b.duree && b.place < a.place + a.duree;
}

// Gives false when the course table is not open or the record cannot be read; callers then pass
// over the course.
bool LireCours(uint32_t n, TypeCoursXi& c) {
  return XiCours && LireEnregistrement(XiCours, n, &c, sizeof c);
}

// The courses of a resource over the full range of weeks, sorted and without duplicates.
// AjusterCoursDesParties relies on that order for its binary search and on the uniqueness to count
// a course once per pair.
TCardinalDynArray CoursDe(uint32_t ressource) {
  TCardinalDynArray cours;
  CoursDeLaRessource(ressource, false, true, false, DomainePlein.Semaines(), false, cours);
  std::sort(cours.begin(), cours.end());
  cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
  return cours;
}

// Adds n to a sorted set held in a vector, and does nothing if it is already there. The vector
// must be sorted beforehand, which holds when it starts empty and is filled through this function
// alone.
void Inserer(TCardinalDynArray& ensemble, uint32_t n) {
  auto ou = std::lower_bound(ensemble.begin(), ensemble.end(), n);
  if (ou == ensemble.end() || *ou != n) ensemble.insert(ou, n);
}

// The courses of two parts about to be linked: a course holding both loses
// them; a placed course of part 1 over the places of one of part 2 is
// unplaced.
void AjusterCoursDesParties(uint32_t partie1, uint32_t partie2, TBilanPartiesElevesEnCommun& bilan) {
  // Both lists are taken before anything is changed, so removing a part from a course does not
  // disturb the loop. The course records themselves are read afresh at each turn.
  const TCardinalDynArray cours1 = CoursDe(partie1), cours2 = CoursDe(partie2);
  for (uint32_t n : cours1) {
    TypeCoursXi c{};
    if (!LireCours(n, c)) continue;
    // The course holds both parts, so it would engage the same students twice once they are
    // linked. It is recorded first and then loses both, and the overlap test below is skipped
    // because the parts no longer meet there.
    if (std::binary_search(cours2.begin(), cours2.end(), n)) {
      ++bilan.NbCoursModifies;
      Inserer(bilan.CoursConcernes, n);
      SupprimerRessourceDuCours(n, partie1);
      SupprimerRessourceDuCours(n, partie2);
      continue;
    }
    // A father course is placed through its sons.
    if (c.parente == 0) continue;
    // The places are compared for placed or imposed courses; in any other state the course has no
    // placing to undo.
    if (c.etat != uint8_t(TypeEtatCours::Pose) && c.etat != uint8_t(TypeEtatCours::Impose)) continue;
    // Two courses collide only if they share a week as well as places. With one in weeks 1 to 10
    // and the other in weeks 11 to 20, the intersection of the masks is 0 and the same hour is no
    // conflict.
    const uint64_t semaines = c.domaineCours.semaines.Semaines() & DomainePlein.Semaines();
    const bool chevauche = std::any_of(cours2.begin(), cours2.end(), [&](uint32_t m) {
      TypeCoursXi d{};
      return LireCours(m, d) && d.parente != 0 && (d.domaineCours.semaines.Semaines() & semaines) != 0 &&
             PlacesSeChevauchent(c, d);
    });
    if (!chevauche) continue;
    // The course of part 1 alone gives way; the one of part 2 keeps its places. One overlapping
    // course is enough, and the course is counted once however many it overlaps.
    DepositionnerCoursParService(n, {}, ParametresTraitement().DomaineTraitement(true));
    ++bilan.NbCoursDepositionnes;
    Inserer(bilan.CoursConcernes, n);
  }
}

std::function<int(TFichePartieElevesEnCommun&)>& MontrerParDefaut() {
  // Starts as an empty function, which ControlerPartiesElevesEnCommun takes as the order to run
  // the dialog with exec. Being local and static, it is built at first use and then shared by all
  // callers.
  static std::function<int(TFichePartieElevesEnCommun&)> montrer;
  return montrer;
}

}  // namespace

std::function<int(TFichePartieElevesEnCommun&)>& PortMontrerPartieElevesEnCommun() { return MontrerParDefaut(); }

// ---- Validation -----------------------------------------------------------------------------

void AppliquerPairesParties(const TPairesParties& paires, TBilanPartiesElevesEnCommun& bilan) {
  // The steps below work on the stored data, while the number of students kept in both parts is
  // read from the table of choices. The table is not modified here.
  RendreLiensObligatoiresPartiesElevesCommuns();
  // Withdrawals first: the students the planner took out of a part.
  for (const TPairePartie& p : paires.Lignes()) {
    if (p.EstEntete()) continue;
    for (const TElevePaire& e : p.Eleves) {
      // Equal values mean the planner left this student alone, so no withdrawal is sent.
      if (e.Appartenance == e.AppartenanceRetenue) continue;
      const uint8_t r = e.AppartenanceRetenue;
      // Membership is a set of bits, one per part. A student in both with AP_Partie1 retained
      // fails this test and passes the next, so only part 2 is left; with 0 retained both tests
      // pass and the student leaves both parts.
      if (r == 0 || r == AP_Partie2) RetirerEleveDeLaRessource(e.Eleve, p.Partie1, false);
      if (r == 0 || r == AP_Partie1) RetirerEleveDeLaRessource(e.Eleve, p.Partie2, false);
    }
  }
  for (const TPairePartie& p : paires.Lignes()) {
    // Pairs still without a link stop here: for them the withdrawals above were the whole of the
    // work.
    if (p.EstEntete() || (p.Etat != EP_LienAvecEleves && p.Etat != EP_LienSansEleve)) continue;
    // Groups that hold both parts lose part 2.
    TCardinalDynArray groupes;
    // Searching from part 1 is enough, since a group that holds both parts necessarily contains
    // part 1.
    ListeRessourcesContenant(p.Partie1, G::Groupe, groupes);
    for (uint32_t g : groupes) {
      TCardinalDynArray composantes;
      ComposantesDuGroupe(g, composantes);
      if (std::find(composantes.begin(), composantes.end(), p.Partie2) == composantes.end()) continue;
      // The counter counts removals and the set counts groups. A group holding A, B and C that
      // loses B for the pair A-B and C for the pair A-C adds 2 to the counter but appears once in
      // the set.
      ++bilan.NbGroupesModifies;
      Inserer(bilan.GroupesModifies, g);
      SoustraireComposanteGroupe(p.Partie2, g);
    }
    // The groups are read a second time because a removal may have been refused. If one still
    // holds both parts, the courses of this pair are left untouched, though the link is still
    // dealt with below.
    bool groupeCommun = false;
    {
      TCardinalDynArray restants;
      ListeRessourcesContenant(p.Partie1, G::Groupe, restants);
      for (uint32_t g : restants) {
        TCardinalDynArray composantes;
        ComposantesDuGroupe(g, composantes);
        if (std::find(composantes.begin(), composantes.end(), p.Partie2) != composantes.end()) groupeCommun = true;
      }
    }
    if (p.Partie1 != p.Partie2 && !groupeCommun) AjusterCoursDesParties(p.Partie1, p.Partie2, bilan);
    // The link: mandatory while students stay in both; optional between
    // two parts of one diploma; none otherwise.
    if (TPairesParties::ElevesRetenusDansLesDeux(p) > 0) AjouterLienRessources(p.Partie1, p.Partie2, true);
    else if (RessourcePrincipale(p.Partie1) == RessourcePrincipale(p.Partie2))
      AjouterLienRessources(p.Partie1, p.Partie2, false);
  }
}

// ---- The dialog -----------------------------------------------------------------------------

QImage TFichePartieElevesEnCommun::Image(const char* nom) {
  // The tick comes from the column images under another spelling, and bypasses the cache below.
  if (std::string(nom) == "COCHEVERTE") return ImageColonne("CocheVerte");
  // Cache shared by every instance of the dialog. The outcome is stored whether the picture was
  // loaded or drawn as a replacement, so a missing resource is looked for once per name and not at
  // each paint.
  static std::map<std::string, QImage> lues;
  auto it = lues.find(nom);
  if (it == lues.end()) {
    bool charge = false;
    QImage image = ChargerImageRessource(TClasseImage::Png, nom, &charge)->Image();
    it = lues.emplace(nom, charge ? image : DessinerLienPaires(nom)).first;
  }
  return it->second;
}

namespace {

// A line of the explanation, with a picture and its following text.
QWidget* LigneAvecImagePaires(QWidget* parent, const QString& avant, const QImage& image, const QString& apres) {
  // The widgets are children of the line, itself a child of parent, so Qt destroys them with the
  // dialog. The final stretch keeps the text and the picture packed to the left.
  auto* ligne = new QWidget(parent);
  auto* h = new QHBoxLayout(ligne);
  h->setContentsMargins(0, 0, 0, 0);
  h->setSpacing(6);
  h->addWidget(new QLabel(avant, ligne));
  auto* picto = new QLabel(ligne);
  picto->setPixmap(QPixmap::fromImage(image));
  h->addWidget(picto);
  auto* suite = new QLabel(apres, ligne);
  h->addWidget(suite);
  h->addStretch();
  return ligne;
}

}  // namespace

// Takes over the table of pairs, builds the two lists and the buttons, then shows the first pair.
// The table is expected to have a heading in row 0 and a pair in row 1; with fewer rows the
// selection is refused and the students list stays without columns.
TFichePartieElevesEnCommun::TFichePartieElevesEnCommun(TPairesParties paires, QWidget* parent)
    : TQLSkinFormArrondie(parent, Q(PartieEleves_Titre), ServicesApplicationToolkit().GetSkinData(1)),
      paires_(std::move(paires)) {
  setObjectName("FichePartieElevesEnCommun");
  SetAide(false);
  SetConfiguration(false);
  auto* principal = new QVBoxLayout(Client());
  principal->setContentsMargins(8, 6, 8, 6);
  principal->setSpacing(2);
  principal->addWidget(new QLabel(Q(PartieEleves_Ligne1), Client()));
  principal->addWidget(new QLabel(Q(PartieEleves_Ligne2), Client()));
  principal->addWidget(
      LigneAvecImagePaires(Client(), Q(PartieEleves_Ligne3), Image("LienAvecEtudiants"), Q(PartieEleves_Ligne3Suite)));
  principal->addWidget(new QLabel("  " + Q(PartieEleves_Ligne4), Client()));
  principal->addWidget(LigneAvecImagePaires(Client(), Q(PartieEleves_Ligne5), Image("LienEtudiantsSansLien"), "."));
  principal->addSpacing(6);

  auto* listes = new QHBoxLayout;
  auto* gauche = new QVBoxLayout;
  titreParties_ = new TQLSkinPanelTitre(Client());
  titreParties_->setObjectName("TitreListeDePartie");
  titreParties_->SetCaption(Q(PartieEleves_ListeDePartie));
  titreParties_->setFixedHeight(20);
  parties_ = NouvelleListePaires(Client(), "ListeDeParties");
  // Editing is allowed on the pairs list so that a double click on a link cell reaches the
  // SurModifier callback, which changes the link in place of opening an editor.
  parties_->Liste()->SetKvdOptions({TKvdOption::AvecModification});
  gauche->addWidget(titreParties_);
  gauche->addWidget(parties_, 1);
  auto* droite = new QVBoxLayout;
  titreEleves_ = new TQLSkinPanelTitre(Client());
  titreEleves_->setObjectName("TitreEleveConcerne");
  titreEleves_->setFixedHeight(20);
  eleves_ = NouvelleListePaires(Client(), "ListeEleves");
  droite->addWidget(titreEleves_);
  droite->addWidget(eleves_, 1);
  listes->addLayout(gauche, 3);
  listes->addLayout(droite, 2);
  principal->addLayout(listes, 1);

  auto* boutons = new QHBoxLayout;
  retablir_ = new TQLbsSkinButton(Client());
  retablir_->setObjectName("BoutonRetablir");
  retablir_->SetCaption(Q(PartieEleves_Retablir));
  annuler_ = new TQLbsSkinButton(Client());
  annuler_->setObjectName("BoutonAnnuler");
  annuler_->SetCaption(Q(PartieEleves_Annuler));
  valider_ = new TQLbsSkinButton(Client());
  valider_->setObjectName("BoutonValider");
  valider_->SetCaption(Q(PartieEleves_Valider));
  // Stays disabled until MettreAJourValider, at the end of the constructor, has asked the table
  // whether validation is allowed.
  valider_->setEnabled(false);
  for (TQLbsSkinButton* b : {retablir_, annuler_, valider_}) b->setFixedHeight(25);
  retablir_->setFixedWidth(170);
  annuler_->setFixedWidth(100);
  valider_->setFixedWidth(100);
  boutons->addWidget(retablir_);
  boutons->addStretch();
  boutons->addWidget(annuler_);
  boutons->addWidget(valider_);
  principal->addSpacing(4);
  principal->addLayout(boutons);
  // The width follows the columns: 178 + 60 + 178 = 416 for the pairs and 140 + 98 + 98 = 336 for
  // the students, then a scroll bar for each list and 40 for margins and spacing. Changing a
  // column width means changing it here too.
  SetClientSize(178 + 60 + 178 + 140 + 98 + 98 + 2 * TQLSkinListe::LargeurAscenseur + 40, 440);

  // ControlerPartiesElevesEnCommun takes 1 alone as a validation, so 2 or any other result counts
  // as cancelled. The choices made in the table are then dropped with the dialog.
  connect(annuler_, &QAbstractButton::clicked, this, [this] { done(2); });
  connect(valider_, &QAbstractButton::clicked, this, [this] { Valider(); });
  connect(retablir_, &QAbstractButton::clicked, this, [this] { RetablirTout(); });

  // The list of pairs: a heading refuses the selection; the link cell of a
  // pair changes on a double click and the edit does not move on.
  parties_->SurRequeteSelection = [this](TQLSkinListe* s, TListCoord c) {
    // A click on the title row gives -1, which becomes a huge size_t; the range test of
    // SelectionnerPaire refuses it like a heading.
    return SelectionnerPaire(size_t(RangPaires(s->Liste(), c.Y)));
  };
  // The students list never shows a selection: a click on a tick of a
  // student in both parts flips the student's membership of that part.
  eleves_->SurRequeteSelection = [this](TQLSkinListe* s, TListCoord c) {
    // The grid counts columns from 0 and the displayed positions start at 1, hence the + 1. Column
    // "1" holds the student's name and has nothing to flip.
    const QString colonne = s->IdentifiantColonneAffichee(c.X + 1);
    if (colonne == "2" || colonne == "3") BasculerEleve(size_t(RangPaires(s->Liste(), c.Y)), colonne == "2");
    return false;
  };
  // The rows must exist before one is selected, and the selection in turn fills the students list.
  InitialiserAffichageListeDePartiesEleveEnCommun();
  SelectionnerPaire(1);
  MettreAJourValider();
}

TFichePartieElevesEnCommun::~TFichePartieElevesEnCommun() = default;

void TFichePartieElevesEnCommun::InitialiserAffichageListeDePartiesEleveEnCommun() {
  // The columns are created on the first call only, as their titles do not depend on the pair.
  // Later calls serve to repaint the list.
  if (parties_->NombreColonnes() == 0) {
    const auto dessiner = [this](TKvdCustomAbstractList* l, int32_t c, int32_t r, const QRect& rect,
                                 TListKvdDrawState e) { DessinerPaire(l, c, r, rect, e); };
    auto* c1 = ColonnePaires("1", 178, Q(PartieEleves_Partie1));
    auto* c2 = ColonnePaires("2", 60, Q(PartieEleves_Lien));
    auto* c3 = ColonnePaires("3", 178, Q(PartieEleves_Partie2));
    for (TInfoColonneCallbacks* c : {c1, c2, c3}) c->SurDessinerCellule = dessiner;
    c2->SurModifier = [this](TKvdCustomAbstractList* l, int32_t, int32_t aRow, TypeToucheDeValidation&,
                             bool& continuer) {
      continuer = false;
      BasculerLien(size_t(RangPaires(l, aRow)));
    };
    for (TInfoColonneCallbacks* c : {c1, c2, c3}) parties_->AjouterInfoColonne(c);
  }
  // The rows are set up again only if their number differs from the table's, so an ordinary
  // refresh after a click on a tick leaves them in place.
  if (parties_->Liste()->RowCount() - parties_->Liste()->FixedRows() != int32_t(paires_.Nombre()))
    parties_->InitialiserNombreLignes(int32_t(paires_.Nombre()), 2, 0);
  parties_->Liste()->viewport()->update();
}

void TFichePartieElevesEnCommun::InitialiserAffichageListeEleveEnCommun() {
  // Without a valid current row there is no pair to describe, and the list is left as it is.
  if (courante_ >= paires_.Nombre()) return;
  const TPairePartie& p = paires_.Lignes()[courante_];
  // The title shows the students still kept in both parts over the number listed: with 5 rows, 3
  // of them kept in both, it ends in "3/5". It has to be rebuilt after each change of a tick.
  titreEleves_->SetCaption(Q(PartieEleves_ElevesConcernes) + " : " +
                           QString::number(TPairesParties::ElevesRetenusDansLesDeux(p)) + "/" +
                           QString::number(p.Eleves.size()));
  // Unlike the pairs list, the columns are rebuilt each time, because two of the titles are the
  // names of the current pair's parts.
  eleves_->SupprimerColonnes();
  const auto dessiner = [this](TKvdCustomAbstractList* l, int32_t c, int32_t r, const QRect& rect,
                               TListKvdDrawState e) { DessinerEleve(l, c, r, rect, e); };
  auto* c1 = ColonnePaires("1", 140, Q(PartieEleves_Etudiants));
  auto* c2 = ColonnePaires("2", 98, TextePartie(p.Partie1));
  auto* c3 = ColonnePaires("3", 98, TextePartie(p.Partie2));
  for (TInfoColonneCallbacks* c : {c1, c2, c3}) {
    c->SurDessinerCellule = dessiner;
    eleves_->AjouterInfoColonne(c);
  }
  eleves_->InitialiserNombreLignes(int32_t(p.Eleves.size()), 2, 0);
  eleves_->Liste()->viewport()->update();
}

void TFichePartieElevesEnCommun::DessinerPaire(TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow,
                                               const QRect& rect, TListKvdDrawState etat) {
  QPainter* p = liste->Canvas();
  const int32_t r = RangPaires(liste, aRow);
  // The title row gives r = -1 and is refused here along with rows past the table.
  if (!p || r < 0 || r >= int32_t(paires_.Nombre())) return;
  const TPairePartie& paire = paires_.Lignes()[size_t(r)];
  const QString colonne = parties_->IdentifiantColonneAffichee(aCol + 1);
  if (paire.EstEntete()) {
    // The band is one pixel wider on each side so that the three cells of a heading join up, and
    // the text is written in the first column alone.
    p->fillRect(rect.adjusted(-1, 0, 1, 0), VersQColor(TQLSkinListe::CouleurNiveau(liste, 1, 2)));
    if (colonne != "1") return;
    QString texte;
    // A heading without a diploma introduces the pairs between different diplomas. Painting it
    // also widens the caption above the list, since the rows below may then be diplomas as well as
    // parts; nothing in the dialog sets the caption back.
    if (paire.Diplome == 0) {
      texte = Q(PartieEleves_AutresClasses);
      titreParties_->SetCaption("  " + Q(PartieEleves_ListeDePartieOuDiplome));
    } else {
      texte = Q(LibelleDiplomeSelonAffichage(paire.Diplome, true, GA_Liste));
    }
    p->setPen(Qt::black);
    DessinerTexteAvecMarges(*p, rect, texte, 4, 2);
    return;
  }
  const bool choisie = etat.Contient(TListKvdDrawStateItem::gdSelected);
  // Between two whole diplomas a link without students is not pictured: the cell takes the
  // ordinary ground colour in place of the white that marks a link cell.
  const bool deuxDiplomes = EstDiplome(paire.Partie1) && EstDiplome(paire.Partie2);
  const QColor fond = VersQColor(TQLSkinListe::CouleurFond(liste));
  if (colonne == "2") {
    if (!choisie) p->fillRect(rect, Qt::white);
    const char* image = nullptr;
    switch (paire.Etat) {
      // The white variant is chosen on a selected row, where the red strokes would be hard to see
      // against the selection.
      case EP_SansLienAvecEleves: image = choisie ? "LienEtudiantsSansLienBlanc" : "LienEtudiantsSansLien"; break;
      case EP_LienAvecEleves: image = "LienAvecEtudiants"; break;
      case EP_LienSansEleve:
        if (!deuxDiplomes) image = "LienEntrePartie";
        else if (!choisie) p->fillRect(rect, fond);
        break;
      default:
        if (deuxDiplomes && !choisie) p->fillRect(rect, fond);
        break;
    }
    // The picture is centred by integer division: in a cell 60 wide and 19 high it starts 17 to
    // the right and 5 down.
    if (image)
      p->drawImage(QPoint(rect.left() + (rect.width() - 26) / 2, rect.top() + (rect.height() - 8) / 2), Image(image));
    return;
  }
  // On a selected row neither the ground nor the pen is touched, so the list's own selection
  // colours remain.
  if (!choisie) {
    p->fillRect(rect, fond);
    p->setPen(Qt::black);
  }
  const uint32_t partie = colonne == "1" ? paire.Partie1 : paire.Partie2;
  DessinerTexteAvecMarges(*p, rect, TextePartie(partie), 18, 2);
  // A part gets a small mark in the colour of its partition, 5 wide from 10, which fits before the
  // text starting at 18. It is left out for a diploma, or when the part or its partition cannot be
  // read.
  if (!EstDiplome(partie)) {
    TypeRessourceXi x{};
    TypePartitionXi partition{};
    if (TRessource::Lire(partie, x) && TPartition::LireParIdent(x.identPartition, partition))
      p->fillRect(QRect(rect.left() + 10, rect.top() + 5, 5, 7), VersQColor(TCouleur(partition.couleurParties)));
  }
}

void TFichePartieElevesEnCommun::DessinerEleve(TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow,
                                               const QRect& rect, TListKvdDrawState) {
  QPainter* p = liste->Canvas();
  const int32_t r = RangPaires(liste, aRow);
  if (!p || courante_ >= paires_.Nombre()) return;
  const TPairePartie& paire = paires_.Lignes()[courante_];
  if (r < 0 || r >= int32_t(paire.Eleves.size())) return;
  const TElevePaire& e = paire.Eleves[size_t(r)];
  const QString colonne = eleves_->IdentifiantColonneAffichee(aCol + 1);
  // For a student who was in both parts the ticks follow the choice being made. For the others
  // they show the stored membership, on the ordinary ground colour instead of white, as a sign
  // that these ticks do not change.
  const bool deux = e.Appartenance == AP_Deux;
  const uint8_t coche = deux ? e.AppartenanceRetenue : e.Appartenance;
  if (!deux) p->fillRect(rect, VersQColor(TQLSkinListe::CouleurFond(liste)));
  else if (colonne != "1") p->fillRect(rect, Qt::white);
  if (colonne == "1") {
    const bool lien = paire.Etat == EP_LienAvecEleves || paire.Etat == EP_LienSansEleve;
    // Red depends on the state of the pair and not on the student's own ticks: restoring the link
    // turns the names black, while unticking a student does not by itself.
    p->setPen(deux && !lien ? QColor(Qt::red) : QColor(Qt::black));
    DessinerTexteAvecMarges(*p, rect, Q(LibelleEtudiantSelonAffichage(e.Eleve)), 4, 2);
    return;
  }
  const uint8_t bit = colonne == "2" ? AP_Partie1 : AP_Partie2;
  // One bit per column: with AP_Partie1 retained the tick is drawn in column "2" and column "3"
  // stays empty.
  if (!(coche & bit)) return;
  const QImage image = Image("COCHEVERTE");
  p->drawImage(QPoint(rect.left() + (rect.width() - image.width()) / 2, rect.top() + (rect.height() - image.height()) / 2),
               image);
}

// To be called after any change to the table, since the button does not watch it. Valider asks the
// same question again before acting.
void TFichePartieElevesEnCommun::MettreAJourValider() { valider_->setEnabled(paires_.ValidationPermise()); }

bool TFichePartieElevesEnCommun::SelectionnerPaire(size_t ligne) {
  if (ligne >= paires_.Nombre() || paires_.Lignes()[ligne].EstEntete()) return false;
  courante_ = ligne;
  // The old selection is cleared first so that a single pair is shown selected. The list counts
  // its selected rows from 1, hence ligne + 1 below.
  parties_->ViderSelection();
  parties_->AjouterSelection(uint32_t(ligne + 1));
  parties_->Liste()->viewport()->update();
  InitialiserAffichageListeEleveEnCommun();
  return true;
}

void TFichePartieElevesEnCommun::BasculerLien(size_t ligne) {
  if (ligne >= paires_.Nombre() || paires_.Lignes()[ligne].EstEntete()) return;
  const TPairePartie& p = paires_.Lignes()[ligne];
  // The table decides whether the link may change and needs to be told when both sides are whole
  // diplomas. On a refusal it returns false and the planner gets a message.
  if (!paires_.BasculerLien(ligne, EstDiplome(p.Partie1) && EstDiplome(p.Partie2)))
    AfficherBoiteDeDialogue(true, PartieEleves_LienImpossible.Texte(), PartieEleves_TitreLienImpossible.Texte(), false,
                            0, 0, 0, nullptr, BD_OK, GB_Alerte);
  MettreAJourValider();
  // Makes the pair current even if another was selected, and rebuilds the students list, where the
  // colour of the names depends on the link.
  SelectionnerPaire(ligne);
}

void TFichePartieElevesEnCommun::BasculerEleve(size_t rang, bool partie1) {
  // The rank applies to the current pair, the one shown in the students list. A refused change
  // returns at once and nothing is redrawn.
  if (!paires_.BasculerEleve(courante_, rang, partie1)) return;
  InitialiserAffichageListeDePartiesEleveEnCommun();
  InitialiserAffichageListeEleveEnCommun();
  MettreAJourValider();
}

void TFichePartieElevesEnCommun::RetablirTout() {
  // The table handles the pairs together; the current pair does not change, so the lists are
  // refreshed without a new selection.
  paires_.RetablirTout();
  MettreAJourValider();
  InitialiserAffichageListeEleveEnCommun();
  parties_->Liste()->viewport()->update();
}

void TFichePartieElevesEnCommun::Valider() {
  if (!paires_.ValidationPermise()) return;
  // The bilan must be complete before done(1), because the caller reads it as soon as the dialog
  // returns.
  Patienter2(PartieEleves_Traitement.Texte(), [this] { AppliquerPairesParties(paires_, bilan_); });
  done(1);
}

// ---- The check and its report ---------------------------------------------------------------

bool ControlerPartiesElevesEnCommun(const TCardinalDynArray& ressources, bool forcer,
                                    TBilanPartiesElevesEnCommun& bilan, bool avecDialogue) {
  // The flag and the counters are reset at once, but the two sets are replaced only after the
  // dialog. The callers in this unit pass a new bilan each time.
  bilan.Annule = false;
  bilan.NbCoursDepositionnes = bilan.NbCoursModifies = bilan.NbGroupesModifies = 0;
  const TParametresConfiguration* c = ConfigurationBaseCourante();
  TPairesParties paires = ChercherPairesParties(ressources, forcer, c && c->LienSelonAutresClasses());
  // The table counts its headings too: one pair takes two rows, a heading and the pair, so fewer
  // than 2 rows means nothing was found.
  if (paires.Nombre() < 2) return false;
  // Without the dialog this is a plain test: it tells that pairs exist and changes no data.
  if (!avecDialogue) return true;
  TFichePartieElevesEnCommun fiche(std::move(paires));
  const int resultat = PortMontrerPartieElevesEnCommun() ? PortMontrerPartieElevesEnCommun()(fiche) : fiche.exec();
  // The bilan belongs to the dialog, so it is copied out before the dialog is destroyed on return.
  // After a cancellation it was never filled.
  const TBilanPartiesElevesEnCommun& fait = fiche.Bilan();
  bilan.NbCoursDepositionnes = fait.NbCoursDepositionnes;
  bilan.NbCoursModifies = fait.NbCoursModifies;
  bilan.NbGroupesModifies = fait.NbGroupesModifies;
  bilan.GroupesModifies = fait.GroupesModifies;
  bilan.CoursConcernes = fait.CoursConcernes;
  bilan.Annule = resultat != 1;
  return true;
}

void SignalerCoherenceAffectation(const TBilanPartiesElevesEnCommun& bilan) {
  const std::string message = MessageCoherenceAffectation(bilan);
  // An empty message means there is nothing to report, and no box is opened.
  if (message.empty()) return;
  bool extraire = false;
  // extraire receives the state of the tick box; unticked, the report ends here and the displayed
  // lists do not change.
  AfficherInformationAvecCoche(message, CaseCoherenceAffectation(bilan), true, true, extraire);
  if (!extraire) return;
  // The box promises the groups too: the groups' list then shows exactly
  // those that lost a part, before the courses are extracted and shown.
  CocherRessourcesDuTableau(G::Groupe, std::vector<uint32_t>(bilan.GroupesModifies.begin(), bilan.GroupesModifies.end()));
  ActualiserCoursAffiches(bilan.CoursConcernes);
}

bool ReprendreGestionEleves() {
  TBilanPartiesElevesEnCommun bilan;
  Patienter2(PartieEleves_Traitement.Texte(), [&] {
    if (!XiRessource) return;
    // With no pair found the dialog never runs, nor does AppliquerPairesParties, which makes the
    // links mandatory on the other path; it is therefore done here. After a cancellation the check
    // still returns true, so the links are left alone.
    if (!ControlerPartiesElevesEnCommun(DiplomesDeLaBase(), false, bilan, true)) RendreLiensObligatoiresPartiesElevesCommuns();
  });
  // The report waits until the treatment above is over, as it opens a box of its own.
  SignalerCoherenceAffectation(bilan);
  return !bilan.Annule;
}

void InstallerVerificationPartiesElevesEnCommun() {
  // Links switched to follow the students: the pairs of those diplomas,
  // forced, with the dialog and the report; refused when cancelled.
  InstallerVerificationElevesEnCommun([](const TCardinalDynArray& diplomes) {
    TBilanPartiesElevesEnCommun bilan;
    // The result is not needed: when no pair is found Annule stays false, and the switch is
    // accepted just as after a validation.
    ControlerPartiesElevesEnCommun(diplomes, true, bilan, true);
    SignalerCoherenceAffectation(bilan);
    return !bilan.Annule;
  });
  // An older base: diplomas whose links follow their students but whose
  // parts share students without a link.
  PortsTraitementApresLecture().LiensClassesIncoherents = [](TSupNetBase&) {
    // With no resource table open there is nothing to compare, and the base is reported as
    // coherent.
    if (!XiRessource) return false;
    // Only looks for such a pair: no dialog is opened here, and the answer goes back to the code
    // that runs after reading.
    return ExistePartiesElevesEnCommunSansLien(DiplomesDeLaBase());
  };
}

}  // namespace vt
