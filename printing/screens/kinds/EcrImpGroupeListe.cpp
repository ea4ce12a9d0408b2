/*
 * Builds the rows of the groups list print as cells keyed by column name. Lignes gives the base
 * class a callback, and that callback, Ligne, turns the resource currently loaded in XiRessource
 * into one row. Ligne therefore needs the table to be on the resource whose number it receives.
 * CelluleComposante gives the code and name cells the same marks, so that components can be told
 * from their group.
 */
#include "printing/screens/kinds/EcrImpGroupeListe.h"

#include "data/ressources/AccesRessources.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/textes/TextesRessources.h"
#include "data/visibilite/SupVisibiliteRessource.h"
#include "database/xi/Xi.h"
#include "printing/dialogs/FicheImpressionPortees.h"
#include "printing/product/ListesImpression.h"
#include "printing/product/rules/GenresImpression.h"
#include "printing/screens/kinds/EcrImpMatiereListe.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {
constexpr uint8_t kSorteGroupesImp = 7, kListeGroupesImp = 6;
constexpr int32_t kDroiteGroupe = Qt::AlignRight | Qt::AlignVCenter;
}  // namespace

// The kind is compared with tete first, so a head resource returns before any indent is set. With
// tete Groupe and composantes true, a Groupe comes out bold and flush left, while a TD is
// indented, italic and may carry a square. With composantes false the TD is indented and nothing
// more.
TCelluleImp CelluleComposante(const QString& texte, const TypeRessourceXi& r, bool composantes,
                              TypeGenreRessource tete) {
  TCelluleImp c = CelluleTexte(texte);
  const TypeGenreRessource genre = r.genre;
  if (genre == tete) {
    if (composantes) c.Style |= kStyleGras;
    return c;
  }
  // In tenths of a millimetre, so 50 makes the 5 mm indent.
  c.Retrait = 50;
  if (!composantes || (genre != TypeGenreRessource::TD && genre != TypeGenreRessource::Option)) return c;
  c.Style |= kStyleItalique;
  TypePartitionXi p{};
  // When the partition cannot be read the cell keeps its italics but gets no square, instead of
  // one in the zero colour of the empty record.
  if (TPartition::LireParIdent(r.identPartition, p)) {
    c.AvecCarre = true;
    c.CarreCouleur = p.couleurParties;
  }
  return c;
}

TFicheImpGroupeListe::TFicheImpGroupeListe(QWidget* parent)
    : TFicheImpListeRessources(parent, {"FicheImpGroupeListe", kSorteGroupesImp, impressources::TListeImprimee::Groupes,
                                        GF_Classes, kListeGroupesImp, &EcrImpGroupeListeTitreFenetre,
                                        &SupConstListe_des_groupes3, "", "ColGroupeVisible"}) {
  // Ligne fills no cell under this name.
  SansRoutine = {"ColGroupeProfil"};
}

TLigneRessourceImp TFicheImpGroupeListe::Ligne(uint32_t n, bool composantes) {
  TLigneRessourceImp l;
  l.Ressource = n;
  // A copy, so the fields used below stay those of this resource whatever record the table is on
  // later. The helpers called without a number depend on the current record, not on this copy.
  const TypeRessourceXi r = *XiRessource;
  const bool groupe = r.genre == TypeGenreRessource::Groupe;
  auto& c = l.Cellules;
  c["ColGroupeCode"] = CelluleComposante(Q(r.code.Texte()), r, composantes, TypeGenreRessource::Groupe);
  TCelluleImp nom = CelluleComposante(Q(groupe ? LibelleAffichageGroupeCourant() : NomRessourceCourante()), r,
                                      composantes, TypeGenreRessource::Groupe);
  // A group that links no resource stands out in red.
  if (groupe && NombreComposantesDuGroupe(n) == 0) nom.Couleur = kCouleurRouge;
  c["ColGroupeNom"] = nom;
  // The entered headcount is shown for groups alone and left blank for a component. The calculated
  // one comes from the group's own field, or from EffectifRessourceCourante for a component.
  const uint32_t saisi = r.effectifSaisi, calcule = r.effectifCalcule;
  c["ColGroupeEffSaisi"] = CelluleTexte(groupe ? QString::number(saisi) : QString(), kDroiteGroupe);
  c["ColGroupeEffCalcule"] =
      CelluleTexte(QString::number(groupe ? calcule : EffectifRessourceCourante()), kDroiteGroupe);
  c["ColGroupeProprietaire"] = CelluleTexte(Q(r.proprietaire.EnChaine()));
  c["ColGroupeVisible"] = CelluleImage("Oeil", RessourceCouranteVisible(), Q(EcrImpMatiereListeEstImprimable));
  c["ColGroupeIdentifiant"] = CelluleTexte(Q(r.identifiant.Texte()).trimmed());
  // Read once and shared by the two occupation columns, which differ in the last argument: true
  // for the yearly figure, false for the period.
  const TypeRessourceXi volumes = VolumesRessourceImp(n);
  c["ColGroupeOccAnnuelle"] = CelluleTexte(TexteOccupationImp(n, volumes, true), kDroiteGroupe);
  c["ColGroupeOccPeriode"] = CelluleTexte(TexteOccupationImp(n, volumes, false), kDroiteGroupe);
  return l;
}

std::vector<TLigneRessourceImp> TFicheImpGroupeListe::Lignes(int choix) {
  // Read before the walk, so that the rows of one print follow the same setting.
  const bool composantes = TOutils::AvecSousElements(kListeGroupesImp);
  return LignesDesRessources(TypeGenreRessource::Groupe, choix, [&](uint32_t n) { return Ligne(n, composantes); });
}

}  // namespace vt
