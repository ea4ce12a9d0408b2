/*
 * Builds the rows of the room list print. Lignes settles what is common to the whole run, the
 * family shown and whether sites apply, and then has LignesDesRessources call Ligne for each room
 * of the data choice. Ligne reads the current resource record and fills a map of cells keyed by
 * column identifier. Those identifiers link the cells to the columns, so a misspelled one leaves
 * its column without the cell.
 */
#include "printing/screens/kinds/EcrImpSalleListe.h"

#include "base/users/Utilisateurs.h"
#include "data/libelles/SupLibelles.h"
#include "data/protection/SupProtectionRessource.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/textes/TextesRessources.h"
#include "data/visibilite/SupVisibiliteRessource.h"
#include "database/xi/Xi.h"
#include "domain/sites/SingletonSites.h"
#include "printing/dialogs/FicheImpressionPortees.h"
#include "printing/product/ListesImpression.h"
#include "printing/screens/kinds/EcrImpMatiereListe.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {
constexpr uint8_t kSorteSallesImp = 11, kListeSallesImp = 7;
constexpr int32_t kDroiteSalle = Qt::AlignRight | Qt::AlignVCenter;
// 50 tenths make an indent of 5 mm.
constexpr int32_t kRetraitGroupe = 50;  // tenths of a millimetre
}  // namespace

// The last two identifiers passed to the base, for the family and visibility columns, must match
// the keys Ligne uses for those cells.
TFicheImpSalleListe::TFicheImpSalleListe(QWidget* parent)
    : TFicheImpListeRessources(parent, {"FicheImpSalleListe", kSorteSallesImp, impressources::TListeImprimee::Salles,
                                        GF_Salles, kListeSallesImp, &EcrImpSalleListeTitreFenetre,
                                        &SupConstListe_des_salles3, "ColSalleFamille", "ColSalleVisible"}) {
  // Ligne fills no cell under either of these identifiers.
  SansRoutine = {"ColSalleNomComplet", "ColSalleProfil"};
}

// The room n must already be the current resource: the record, the full name, the family, the
// protection and the visibility are all read from the current one, and only the volumes and
// occupation take n.
TLigneRessourceImp TFicheImpSalleListe::Ligne(uint32_t n, uint32_t famille, bool sites) {
  TLigneRessourceImp l;
  l.Ressource = n;
  const TypeRessourceXi r = *XiRessource;
  const uint32_t nombre = r.salle.nombreSalles;
  // A room counts as belonging to a group when it stands for exactly one room and has a main
  // resource. The group itself, with a number above 1, keeps the plain style.
  const bool deGroupe = nombre == 1 && NumeroRessourcePrincipaleCourante() != 0;
  auto& c = l.Cellules;
  c["ColSalleCode"] = CelluleTexte(Q(r.code.Texte()));
  TCelluleImp nom = CelluleTexte(Q(r.nom.Texte()));
  if (deGroupe) {
    nom.Retrait = kRetraitGroupe;
    nom.Style = kStyleItalique;
  }
  c["ColSalleNom"] = nom;
  // A room of a group gets no site cell at all, so its row does not repeat a site.
  if (sites && !deGroupe) {
    const uint32_t site = r.salle.site;
    const std::string nomSite = site != TSites::SiteIndefini() ? Sites().NomSite(site) : std::string();
    // An undefined site and a site with an empty name end the same way, as the red marker without
    // a site colour.
    TCelluleImp s = CelluleTexte(nomSite.empty() ? QStringLiteral("<<>>") : Q(nomSite));
    if (nomSite.empty()) {
      s.Couleur = kCouleurRouge;
    } else {
      s.AvecSite = true;
      s.CouleurSite = uint32_t(Sites().CouleurSite(site));
    }
    c["ColSalleSite"] = s;
  }
  c["ColSalleLibelleLong"] = CelluleTexte(Q(NomCompletSalleCourante()));
  c["ColSalleFamille"] = CelluleTexte(RubriquesRessourceCourante(famille, GF_Salles));
  const uint32_t effectif = r.effectifSaisi;
  // A capacity of 0 is shown as a blank, whereas the number of rooms below is always written.
  c["ColSalleEff"] = CelluleTexte(effectif ? QString::number(effectif) : QString(), kDroiteSalle);
  c["ColSalleNb"] = CelluleTexte(QString::number(nombre), kDroiteSalle);
  const TypeRessourceXi calcule = VolumesRessourceImp(n);
  c["ColSalleOccAnnuelle"] = CelluleTexte(TexteOccupationImp(n, calcule, true), kDroiteSalle);
  c["ColSalleOccPeriode"] = CelluleTexte(TexteOccupationImp(n, calcule, false), kDroiteSalle);
  TCelluleImp acces = CelluleTexte(Q(r.proprietaire.EnChaine()));
  if (deGroupe) acces.Style = kStyleItalique;
  // A blank mark by default; only the restricted case below replaces it and adds a picture.
  acces.TexteMarqueNB = QStringLiteral(" ");
  if (r.salle.protection == uint32_t(TypeProtectionAcces::AccesProtege)) {
    const bool fermee = RessourceCouranteProtegee();
    acces.ImageMarque = fermee ? "PointRougeEnRelief" : "PointVertEnRelief";
    acces.TexteMarqueNB = fermee ? QStringLiteral("(R)") : QStringLiteral("(V)");
  }
  c["ColSalleAcces"] = acces;
  c["ColSalleVisible"] = CelluleImage("Oeil", RessourceCouranteVisible(), Q(EcrImpMatiereListeEstImprimable));
  c["ColSallePubliable"] = CelluleImage("Publiable", r.estPublie != 0, QStringLiteral("X"));
  c["ColSalleIdentifiant"] = CelluleTexte(Q(r.identifiant.Texte()));
  c["ColSalleEmailResp"] = CelluleTexte(Q(r.salle.EmailResponsable().Texte()));
  return l;
}

std::vector<TLigneRessourceImp> TFicheImpSalleListe::Lignes(int choix) {
  // Without a family name to show, 0 is passed on, so the family number is used only when there is
  // a heading for it.
  const uint32_t famille = NomFamilleAfficheeImp(GF_Salles).isEmpty() ? 0 : FamilleAfficheeImp(GF_Salles);
  const bool sites = ConditionsColonnesCourantes().Sites;
  return LignesDesRessources(TypeGenreRessource::Salle, choix, [&](uint32_t n) { return Ligne(n, famille, sites); });
}

}  // namespace vt
