/*
 * Builds the rows of the diploma list print. Lignes reads the display settings once, then has
 * LignesDesRessources walk the chosen resources and call Ligne for them. Ligne fills cells keyed
 * by column identifier from the current resource, so that record must be in place before it is
 * called.
 */
#include "printing/screens/kinds/EcrImpDiplomeListe.h"

#include "base/parametres/ParametresLibelleHeure.h"
#include "data/cursus/SupCursus.h"
#include "data/libelles/SupLibelles.h"
#include "data/ressources/TableRessources.h"
#include "data/textes/TextesRessources.h"
#include "data/visibilite/SupVisibiliteRessource.h"
#include "database/xi/Xi.h"
#include "printing/dialogs/FicheImpressionPortees.h"
#include "printing/product/ListesImpression.h"
#include "printing/product/rules/GenresImpression.h"
#include "printing/screens/kinds/EcrImpGroupeListe.h"
#include "printing/screens/kinds/EcrImpMatiereListe.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {
constexpr uint8_t kSorteDiplomesImp = 9, kListeDiplomesImp = 4;
constexpr int32_t kDroiteDiplome = Qt::AlignRight | Qt::AlignVCenter;
}  // namespace

TFicheImpDiplomeListe::TFicheImpDiplomeListe(QWidget* parent)
    : TFicheImpListeRessources(parent, {"FicheImpDiplomeListe", kSorteDiplomesImp,
                                        impressources::TListeImprimee::Diplomes, GF_Classes, kListeDiplomesImp,
                                        &EcrImpDiplomeListeTitreFenetre, &EcrImpDiplomeListeTitrePage,
                                        "ColClasseFamille", "ColClasseVisible"}) {}

// n must be the number of the current resource: some cells are found by n and others from
// XiRessource, and a mismatch would mix two resources in one row.
TLigneRessourceImp TFicheImpDiplomeListe::Ligne(uint32_t n, bool presence, bool composantes, uint32_t famille) {
  TLigneRessourceImp l;
  l.Ressource = n;
  const TypeRessourceXi r = *XiRessource;
  // True for a diploma and false for its TD groups and options, whose rows get no picture in the
  // links column.
  const bool diplome = r.genre == TypeGenreRessource::Classe;
  const QString oui = Q(EcrImpMatiereListeEstImprimable);
  auto& c = l.Cellules;
  c["ColClasseCode"] = CelluleComposante(Q(r.code.Texte()), r, composantes, TypeGenreRessource::Classe);
  c["ColClasseNom"] = CelluleComposante(Q(LibelleDiplomeSelonAffichage(n, false, GA_Liste)), r, composantes,
                                        TypeGenreRessource::Classe);
  c["ColClasseNbJoursPresent"] = CelluleTexte(Q(TexteNombreJoursDePresence()), kDroiteDiplome);
  c["ColClasseHE"] = CelluleImage("CocheCroixRouge", r.horsEnseignement != 0, oui);
  c["ColClasseVisible"] = CelluleImage("Oeil", RessourceCouranteVisible(), oui);
  c["ColClassePubliable"] = CelluleImage("Publiable", r.estPublie != 0, QStringLiteral("X"));
  // The presence display stops with the six cells above and skips the volumes, which none of them
  // needs.
  if (presence) return l;
  const uint32_t cursus = r.groupe.cursus;
  // Number 0 means no cursus and leaves the cell empty.
  c["ColClasseCursus"] = CelluleTexte(cursus ? Q(TexteAffichageCursus(cursus, 0)) : QString());
  c["ColClasseFamille"] = CelluleTexte(RubriquesRessourceCourante(famille, GF_Classes));
  const uint32_t saisi = r.effectifSaisi, calcule = r.effectifCalcule;
  c["ColClasseEffectif"] = CelluleTexte(QString::number(saisi), kDroiteDiplome);
  c["ColClasseEffSaisi"] = CelluleTexte(QString::number(saisi), kDroiteDiplome);
  c["ColClasseEffCalcule"] = CelluleTexte(QString::number(calcule), kDroiteDiplome);
  const uint32_t mhj = r.maxHeuresJour, mhh = r.maxHeuresHebdo;
  // The value is doubled before LibelleHeure, so 8 is passed as 16; zero leaves the cell blank.
  c["ColClasseMHJ"] = CelluleTexte(mhj ? Q(LibelleHeure(2 * mhj)) : QString(), kDroiteDiplome);
  c["ColClasseMHH"] = CelluleTexte(mhh ? Q(LibelleHeure(2 * mhh)) : QString(), kDroiteDiplome);
  c["ColClasseCalendrier"] = CelluleTexte(Q(NomCalendrierCourant()));
  c["ColClasseLibelleLong"] = CelluleTexte(Q(NomCompletClasseCourante()));
  c["ColClasseProprietaire"] = CelluleTexte(Q(r.proprietaire.EnChaine()));
  c["ColClasseIdentifiant"] = CelluleTexte(Q(r.identifiant.Texte()).trimmed());
  // A diploma's links follow its students or are made by hand: either
  // picture, in grey levels in black and white.
  TCelluleImp& liens = c["ColClasseLiensEleve"] = CelluleImage(r.groupe.liensSelonEleves ? "ETUDIANT" : "PETITEMAIN", diplome, {});
  // liens is a reference, so the mark reaches the cell stored in the row.
  liens.ImageEnGris = true;
  // Read once and used for both occupation columns.
  const TypeRessourceXi volumes = VolumesRessourceImp(n);
  // Under the CFA condition the annual cell is not created at all.
  if (!ConditionsColonnesCourantes().CFA)
    c["ColClasseOccAnnuel"] = CelluleTexte(TexteOccupationImp(n, volumes, true), kDroiteDiplome);
  c["ColClasseOccPeriode"] = CelluleTexte(TexteOccupationImp(n, volumes, false), kDroiteDiplome);
  return l;
}

std::vector<TLigneRessourceImp> TFicheImpDiplomeListe::Lignes(int choix) {
  const bool presence = AffichagePresence();
  const bool composantes = TOutils::AvecSousElements(kListeDiplomesImp);
  // 0 stands for no family shown; it is worked out here once, as it does not depend on the row.
  const uint32_t famille = NomFamilleAfficheeImp(GF_Classes).isEmpty() ? 0 : FamilleAfficheeImp(GF_Classes);
  return LignesDesRessources(TypeGenreRessource::Classe, choix,
                             [&](uint32_t n) { return Ligne(n, presence, composantes, famille); });
}

}  // namespace vt
