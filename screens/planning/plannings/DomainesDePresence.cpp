/*
 * Fills the lists' rows with read-only week strips showing when a resource or student has courses.
 * One static store holds the computed presences, the kind they were computed for and a pool of
 * week editors; the sheet creates the pool, turns the store on and has the presences rebuilt when
 * it is shown. A list that paints a row then asks for an editor by index, which is moved into that
 * list, given its weeks and hints, and shown. These calls return false while the store is off or
 * the pool is empty, so the sheet must be shown first.
 */
#include "screens/planning/plannings/DomainesDePresence.h"

#include <QVariant>
#include <array>

#include "base/temps/Jours.h"
#include "data/ressources/AccesRessources.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/services/Patience.h"
#include "screens/planning/ParametrageDomaines.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"

namespace vt {

namespace {

struct TStorePresences {
  bool actif = false;
  bool reconstruction = false;  // the editors draw nothing meanwhile
  TypeGenreRessource genre = TypeGenreRessource::Professeur;
  TPresences presences;
  // Slots are null until CreerEditeursDePresence fills them and again after
  // DetruireEditeursDePresence, so code reading a slot has to test it.
  std::array<TQLSkinCustomDomaine*, NombreEditeursDePresence> editeurs{};
};

VT_INSTANCE_STATIQUE(Store, TStorePresences)

TypeDomaineHebdomadaire SemainesDe(uint64_t semaines) { return TypeDomaineHebdomadaire::DepuisEntier64(semaines); }

// The set-up shared by the header and the rows: read-only, no bevel, the
// base's first day.
TQLSkinCustomDomaine* Preparer(int32_t indice, QWidget* parent, const QRect& rectangle) {
  // Null comes back for an index outside the pool, a slot not yet created or a missing parent; the
  // callers turn that into false.
  TQLSkinCustomDomaine* e = EditeurDePresence(indice);
  if (!e || !parent) return nullptr;
  e->hide();
  e->setParent(parent);
  // The selection colour and fonts every week editor of the program takes.
  ParametrerEditeurDomaine(*e, 0x90FB90, {});
  e->SetCellHint(true);
  e->SetDomaineActif({});  // no week can be edited
  e->SetDatePremierJour(TTempsVT::PremiereDate());
  e->setGeometry(rectangle);
  return e;
}

VT_TEXTE(SupConstDePresence, "de présence")

// Each week's hint: the week, then, when there are courses that week,
// " - de présence " and their time.
template <class Duree>
void BrancherBulles(TQLSkinCustomDomaine& editeur, Duree duree) {
  // The closure outlives this call, so it keeps its own copy of duree, which itself holds the
  // resource or student number. The hint's time is therefore worked out when it is asked for, from
  // the presences held then.
  editeur.SurAccederInfoFantome = [duree](QObject* source, int32_t semaine) {
    auto* e = qobject_cast<TQLSkinCustomDomaine*>(source);
    std::string texte = e ? e->LibelleSemaine(semaine) : std::string();
    const std::string temps = duree(semaine);
    // The test is on the text: it relies on a week without minutes being written exactly "0h00",
    // so a change of that format must be made here too.
    if (temps != "0h00") texte += " - " + SupConstDePresence.Texte() + " " + temps;
    return texte;
  };
}

// cle names what the editor shows (the kind and number of the resource or
// student), so that an editor already in place is left alone.
template <class Duree>
bool AfficherSemaines(const QRect& rectangle, int32_t indice, uint64_t semaines, QWidget* liste, uint64_t cle,
                      Duree duree) {
  const TStorePresences& s = Store();
  if (s.reconstruction || !s.actif || indice < 0 || indice >= NombreEditeursDePresence) return false;
  // Parent, visibility, rectangle, key and weeks must all match for the editor to stay untouched.
  // The key matters when a row's slot now shows another resource with the same weeks: without it
  // the hints would still tell the former one's time.
  if (TQLSkinCustomDomaine* e = EditeurDePresence(indice);
      e && liste && e->parentWidget() == liste && e->isVisible() && e->geometry() == rectangle &&
      e->property("vtPresence").toULongLong() == cle && e->Domaine().Semaines() == semaines)
    return true;
  TQLSkinCustomDomaine* e = Preparer(indice, liste, rectangle);
  if (!e) return false;
  // Kept on the widget itself for the comparison above at the next paint.
  e->setProperty("vtPresence", QVariant::fromValue<qulonglong>(cle));
  BrancherBulles(*e, std::move(duree));
  e->SetDomaine(SemainesDe(semaines));
  e->SetCouleurFond(clBlanc);
  e->SetCouleurNonSelection(TCouleur(0x808080));
  e->SetGriserSiInerte(false);
  e->SetSeparateursMois(true);
  e->show();
  return true;
}

// A student's classes, TD groups and options that have a presence.
template <class F>
void PourLesRessourcesDeLEleve(uint32_t eleve, F&& f) {
  // Every presence figure of a student goes through this list, so the weeks drawn and the time in
  // the hints cover the same resources.
  TCardinalDynArray ressources;
  RessourcesDeLEleve(eleve, ressources);
  for (uint32_t r : ressources) f(r);
}

}  // namespace

void ReconstruireDomainesDePresence() {
  TStorePresences& s = Store();
  if (!s.actif) return;
  // Raised for the whole computation, so that a row painted meanwhile gets false from
  // AfficherSemaines instead of half-built presences.
  s.reconstruction = true;
  Patienter2(SupAffDomaineDePresencePatienceReconstructionAffichage.Texte(),
             [&s] { s.presences.Reconstruire(s.genre); });
  s.reconstruction = false;
}

bool DomainesDePresenceActifs() { return Store().actif; }
void DefinirGenreDomainesDePresence(TypeGenreRessource genre) { Store().genre = genre; }
const TPresences& DomainesDePresence() { return Store().presences; }

void CreerEditeursDePresence() {
  // Only empty slots are filled, so calling this again keeps the editors already made.
  for (TQLSkinCustomDomaine*& e : Store().editeurs)
    if (!e) {
      e = new TQLSkinCustomDomaine;
      e->hide();
    }
}

void DetruireEditeursDePresence() {
  for (TQLSkinCustomDomaine*& e : Store().editeurs) {
    delete e;
    // The slot is cleared so that EditeurDePresence returns null rather than a deleted widget, and
    // a later creation fills it again.
    e = nullptr;
  }
}

void DetacherEditeursDePresence() {
  for (TQLSkinCustomDomaine* e : Store().editeurs)
    if (e) {
      e->hide();
      // Qt deletes children with their parent: an editor left inside a list would go with it while
      // the pool still pointed to it.
      e->setParent(nullptr);
    }
}

TQLSkinCustomDomaine* EditeurDePresence(int32_t indice) {
  return indice >= 0 && indice < NombreEditeursDePresence ? Store().editeurs[size_t(indice)] : nullptr;
}

bool AfficherEnteteDomaineDePresence(const QRect& rectangle, QWidget* controle) {
  if (!Store().actif) return false;
  // Only the top edge moves: a rectangle of height 20 at y 0 gives a header of height 17 at y 3.
  TQLSkinCustomDomaine* e = Preparer(0, controle, rectangle.adjusted(0, 3, 0, 0));
  if (!e) return false;
  e->SetInfosMois(true);
  e->show();
  return true;
}

bool AfficherDomaineDePresenceRessource(const QRect& rectangle, int32_t indice, uint32_t ressource, QWidget* liste) {
  const TPresenceRessource* p = Store().presences.Presence(ressource);
  // A resource without presence still gets a strip, with no week set.
  return AfficherSemaines(rectangle, indice, p ? p->semaines : 0, liste, ressource,
                          [ressource](int32_t semaine) { return TexteDureePresenceRessource(semaine, ressource); });
}

bool AfficherDomaineDePresenceEleve(const QRect& rectangle, int32_t indice, uint32_t eleve, QWidget* liste) {
  uint64_t semaines = 0;
  PourLesRessourcesDeLEleve(eleve, [&](uint32_t r) {
    // The weeks are united bit by bit: masks 0011 and 0110 give 0111.
    if (const TPresenceRessource* p = Store().presences.Presence(r)) semaines |= p->semaines;
  });
  // Bit 32 keeps students apart from resources of the same number: resource 7 has key 7, student 7
  // has key 4294967303.
  return AfficherSemaines(rectangle, indice, semaines, liste, (uint64_t(1) << 32) | eleve,
                          [eleve](int32_t semaine) { return TexteDureePresenceEleve(semaine, eleve); });
}

std::string TexteDureePresenceRessource(int32_t semaine, uint32_t ressource) {
  return Store().presences.TexteDuree(ressource, semaine);
}

std::string TexteDureePresenceEleve(int32_t semaine, uint32_t eleve) {
  int64_t minutes = 0;
  // Minutes are added up over the student's resources: 90 for the class and 60 for a group make
  // 150.
  PourLesRessourcesDeLEleve(eleve, [&](uint32_t r) { minutes += Store().presences.Minutes(r, semaine); });
  return TexteMinutesPresence(minutes);
}

TFicheAffichageDomaineDePresence::TFicheAffichageDomaineDePresence(QWidget* parent, int32_t genreListe)
    : QWidget(parent), genre_(genreListe) {
  hide();
}

QSize TFicheAffichageDomaineDePresence::CalculerDimensions(TClasseTaille, const QRect& disponible,
                                                           bool& sansSeparateur) {
  // The weeks are drawn inside the list's rows: the sheet itself takes no room.
  sansSeparateur = true;
  return {0, disponible.height()};
}

void TFicheAffichageDomaineDePresence::Disposer(TClasseTaille, const QRect&, const QRect& zone) { setGeometry(zone); }

void TFicheAffichageDomaineDePresence::Afficher() {
  // The order counts: the rebuild returns at once unless the store is active, and it computes for
  // the kind set just before it.
  CreerEditeursDePresence();
  Store().actif = true;
  // A student is present when one of its diplomas, TD groups or options is:
  // the student list's strips read the diplomas' store.
  DefinirGenreDomainesDePresence(genre_ == 4 || genre_ == 5 ? TypeGenreRessource::Classe
                                                            : TypeGenreRessource::Professeur);
  ReconstruireDomainesDePresence();
}

void TFicheAffichageDomaineDePresence::Masquer() {
  // Editors leave the lists before they are deleted. The store stays marked active, but with the
  // pool empty the display calls find no editor and return false.
  DetacherEditeursDePresence();
  Store().presences.Vider();
  DetruireEditeursDePresence();
}

// The presences are not computed again here; that is left to ReconstruireDomainesDePresence.
void TFicheAffichageDomaineDePresence::Actualiser(int32_t) { DetacherEditeursDePresence(); }

}  // namespace vt
