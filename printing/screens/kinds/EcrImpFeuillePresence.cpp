/*
 * Prints a signing sheet for one course: a heading, then a tall row for each student with a name
 * and an empty cell. The screen hands the printable a course number just before the run; Debuter
 * turns it into a fresh list of students, and the block methods then walk that list's current
 * line. The number is all they share, so the heading reads the course record again each time it is
 * measured or written. A course that cannot be read gives an empty heading and no rows rather than
 * an error.
 */
#include "printing/screens/kinds/EcrImpFeuillePresence.h"

#include <QPainter>

#include "base/parametres/ParametresLibelleHeure.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "data/cours/EnregistrementCours.h"
#include "data/commun/TableEntite.h"
#include "data/eleves/SupEleve.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/matieres/SupMatiere.h"
#include "data/relations/ParcoursCours.h"
#include "data/ressources/AccesRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/fiche/FicheCours.h"
#include "printing/DessinImp.h"
#include "printing/rules/TextesImpression.h"
#include "printing/screens/kinds/TexteSurLaLargeur.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/RapportListe.h"
#include "printing/screens/kinds/rules/FeuillePresence.h"
#include "ui/lists/logic/LogiqueCalendriers.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {
// Number 0 and a course table that is not open are refused before the read, so callers need only
// test the result.
bool LireCours(uint32_t cours, TypeCoursXi& c) {
  return cours != 0 && XiCours && LireEnregistrement(XiCours, cours, &c, sizeof c);
}
}  // namespace

// ---- The list of students ---------------------------------------------------------------------

TListeFeuillePresence::TListeFeuillePresence(uint32_t cours) : cours_(cours) {
  // When the course cannot be read, eleves_ stays empty and NombreLignes is 0.
  TypeCoursXi c{};
  if (LireCours(cours, c)) {
    TCardinalDynArray ressources;
    RessourcesDuCours(cours, false, c.domaineCours.semaines.Semaines(), ressources);
    std::vector<std::vector<uint32_t>> parRessource;
    // The outer loop sets the order: students of classes first, then of TD groups, then of
    // options. Resources of other kinds add nobody.
    for (const TypeGenreRessource genre : {TypeGenreRessource::Classe, TypeGenreRessource::TD, TypeGenreRessource::Option})
      for (uint32_t r : ressources)
        if (TRessource::Genre(r) == genre) parRessource.push_back(ElevesDeLaRessource(r));
    eleves_ = feuillepresence::ElevesUniques(parRessource);
  }
  NombreLignes = int32_t(eleves_.size());
}

// The line is checked against both ends before use; on false, eleve keeps the value the caller
// gave it.
bool TListeFeuillePresence::EleveCourant(uint32_t& eleve) const {
  if (LigneCourante < 0 || size_t(LigneCourante) >= eleves_.size()) return false;
  eleve = eleves_[size_t(LigneCourante)];
  return true;
}

// ---- The printable ----------------------------------------------------------------------------

std::string TImprimableFeuillePresence::TexteEntete(bool suite) const {
  TypeCoursXi c{};
  if (!LireCours(cours_, c)) return {};
  std::string matiere;
  TypeMatiereXi m{};
  if (c.matiere && TMatiere::Lire(c.matiere, m)) matiere = m.Libelle.Texte();
  // Only weeks that are in the course, in the processing domain and within 1 to 52 are dated: a
  // course on weeks 1 to 10 with a domain of 5 to 20 shows weeks 5 to 10.
  const uint64_t semaines = c.domaineCours.semaines.Semaines() &
                            ParametresTraitement().DomaineTraitement(false).Semaines() &
                            TypeDomaineHebdomadaire::Plage(1, 52).Semaines();
  const int32_t jour = TTempsVT::JoursOuvres().JourDeLaPlace(c.place);
  const std::string dates = LibelleDomaineDatesTiret(TypeDomaineHebdomadaire::DepuisEntier64(semaines), jour,
                                                     "au dd mmmm", jour, TTempsVT::PremiereDate());
  std::string debut, fin;
  // The floor of 1 keeps the two modulos below from dividing by zero.
  const uint32_t ppj = std::max<uint32_t>(PlacesParJour(), 1);
  if (const TParametresLibelleHeure* libelles = ParametresLibelleHeureDe(NetBaseApplication(0))) {
    debut = libelles->LireLibelle(H_Debut, c.place % ppj);
    // The end label is that of the last place occupied, not the one after it. With 10 places a
    // day, place 23 and a duration of 4, the start is 23 % 10 = 3 and the end is 26 % 10 = 6. A
    // duration of 0 counts as 1.
    fin = libelles->LireLibelle(H_Fin, (c.place + std::max<uint32_t>(c.duree, 1) - 1) % ppj);
  }
  return feuillepresence::TexteEntete(matiere, TJourVT::NomJour(jour, true, false, false), dates, debut, fin,
                                      suite ? ImpressionSuiteEntreParentheses.Texte() : std::string());
}

void TImprimableFeuillePresence::Debuter() {
  // Emptying first keeps a second run of the same printable from adding its list to the previous
  // one. FixerCours must have been called by now, since the list reads cours_ once, when it is
  // made.
  Sources.Vider();
  // The students are gathered again at every run.
  Sources.Ajouter(std::make_unique<TListeFeuillePresence>(cours_), false);
  AdapterPolices();
  TImprimableListe::Debuter();
}

void TImprimableFeuillePresence::PreparerColonnes(TBlocImpression& bloc) {
  TImprimableListe::PreparerColonnes(bloc);
  TListe* liste = ListeCourante();
  if (!liste) return;
  // Column 0 takes the name and column 1 the signature; ImprimerEnteteListe gives its titles in
  // the same order.
  liste->Colonnes().AjouterColonne(0, 20, 1);
  liste->Colonnes().AjouterColonne(1, 20, 1);
  liste->Colonnes().RepartirLargeur();
}

int32_t TImprimableFeuillePresence::HauteurLigneListe(TBlocImpression&) {
  TListe* l = ListeCourante();
  if (!l || l->LignesTerminees()) return 0;
  return 3 * Options().HauteurLigne();
}

int32_t TImprimableFeuillePresence::HauteurEnteteListe(TBlocImpression& bloc, bool) {
  QPainter& p = PeintreEntete(*this, bloc, false);
  const TListe* l = ListeCourante();
  const int32_t texte = EcrireTexteSurLaLargeur(p, bloc.RectLignes(0, 1), Q(TexteEntete(l && l->EstSuite())), false);
  return texte + int32_t(std::lround(Options().HauteurLigne() / 2.0)) + Options().HauteurLigne();
}

void TImprimableFeuillePresence::ImprimerEnteteListe(TBlocImpression& bloc, bool) {
  QPainter& p = PeintreEntete(*this, bloc, true);
  const TListe* l = ListeCourante();
  bloc.HauteurUtilisee += EcrireTexteSurLaLargeur(p, bloc.RectLignes(0, 1), Q(TexteEntete(l && l->EstSuite())), true);
  bloc.HauteurUtilisee += int32_t(std::lround(bloc.HauteurLigne() / 2.0));
  ImprimerLigneTitres(bloc, {Q(ImpressionNom), Q(EcrImpFeuillePresenceSignature)}, kAlignCentre);
}

// The position is kept in the list, not here, so a call that stops on a full block leaves the next
// call to start at the first row not yet placed.
bool TImprimableFeuillePresence::ImprimerLignes(TBlocImpression& bloc, bool) {
  TListe* l = ListeCourante();
  if (!l || l->LignesTerminees()) return false;
  bool resultat = true;
  while (!l->LignesTerminees() && !PlaceEpuisee(bloc)) {
    resultat = ImprimerLigne(bloc);
    l->LigneSuivante();
  }
  return resultat;
}

bool TImprimableFeuillePresence::ImprimerLigne(TBlocImpression& bloc) {
  QPainter& p = PeintreDuBloc(bloc);
  AppliquerPolice(bloc);
  // The line height becomes that of a whole row before any cell is placed, so one line of the
  // block is one student.
  bloc.FixerHauteurLigne(HauteurLigneListe(bloc));
  const auto* liste = dynamic_cast<const TListeFeuillePresence*>(ListeCourante());
  uint32_t eleve = 0;
  if (!liste || !liste->EleveCourant(eleve)) return false;
  TypeEleveXi e{};
  // A student deleted since the gathering leaves no row.
  if (!XiEleve || !LireEnregistrement(XiEleve, eleve, &e, sizeof e)) return true;
  QFont police = p.font();
  police.setBold(false);
  p.setFont(police);
  // Both cells get a frame, but only the first gets text.
  for (int32_t i = 0; i < 2; ++i) {
    TRectImp r = bloc.RectCellule(0, i);
    p.setPen(Qt::black);
    if (i == 0) {
      // A left margin twice the run's.
      TRectImp texte = r;
      texte.Gauche += (RectSansMarges(r, true, false).Gauche - r.Gauche);
      EcrireTexteCellule(p, texte, ".", true, kAlignCentre, kAlignGauche,
                         Q(e.Nom.Texte()) + " " + Q(e.Prenom.Texte()));
    }
    // The frame is drawn on r, not on the shifted text rectangle, so the wider margin does not
    // move the border.
    TDessinImp::DessinerBordures(p, r, kBordCadre);
  }
  // Reached only for a student who could be read, so a deleted one leaves no blank gap.
  bloc.AvancerLignes(1, false);
  return true;
}

// ---- The screen -------------------------------------------------------------------------------

TFicheImpFeuillePresence::TFicheImpFeuillePresence(QWidget* parent) : TFicheImpressionListe(parent) {
  Taille = {555, 400};
  Intituler("FicheImpFeuillePresence", EcrImpFeuillePresenceTitreFenetre, EcrImpFeuillePresenceTitrePage);
  AvecChoixDonnees = false;
}

std::unique_ptr<TRapportListeVT> TFicheImpFeuillePresence::CreerRapport() {
  return CreerRapportEtImprimable<TRapportListeVT>(imprimable_);
}

// Construire comes first because imprimable_ is null until CreerRapport has filled it.
bool TFicheImpFeuillePresence::Imprimer(int numeroBouton) {
  Construire();
  return Rapport()->ExecuterAvecPatience(numeroBouton == 1, [&] {
    // The course the sheet shows when the button is pressed.
    const TypeIndices& cours = FicheCours().Cours;
    // An empty course sheet gives 0, which LireCours refuses.
    imprimable_->FixerCours(cours.Nombre > 0 && !cours.Bloc.empty() ? cours.Bloc[0] : 0);
  });
}

void EnregistrerImpressionFeuillePresence() {
  EnregistrerFicheImpression<TFicheImpFeuillePresence>("TFicheImpFeuillePresence");
}

}  // namespace vt
