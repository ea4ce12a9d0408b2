#include "ui/lists/columns/InstallationColonnes.h"

#include <cstring>

#include "base/parametres/FluxParametresUtilisateur.h"
#include "base/users/Utilisateurs.h"
#include "data/calendrier/SupCalendrier.h"
#include "data/civilites/SupCivilite.h"
#include "data/commun/TableEntite.h"
#include "data/cursus/SupCursus.h"
#include "data/familles/SupFamille.h"
#include "data/familles/SupRelationFamille.h"
#include "data/familles/SupSousFamille.h"
#include "data/matieres/SupMatiere.h"
#include "data/protection/SupProtectionRessource.h"
#include "data/ressources/AccesRessources.h"
#include "data/statuts/SupStatut.h"
#include "data/visibilite/BlocVisibilite.h"
#include "data/visibilite/SupVisibiliteMatiere.h"
#include "data/visibilite/SupVisibiliteRessource.h"
#include "database/bases/NetBaseApplication.h"
#include "database/model/Possede.h"
#include "database/xi/Xi.h"
#include "domain/ParametresTaches.h"
#include "domain/acces/AccesCours.h"
#include "domain/sites/SingletonSites.h"
#include "foundation/services/Patience.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/columns/EditeurColonnes.h"
#include "ui/lists/columns/IndexElements.h"
#include "ui/lists/columns/StockageColonnes.h"
#include "ui/lists/columns/TriCours.h"
#include "ui/lists/columns/TriRessources.h"
#include "ui/lists/labels/FormatsAffichage.h"
#include "ui/lists/labels/LibellesElements.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinData.h"

namespace vt {

namespace {

// Resources of one owner stand together in the owner index: the key is where
// that owner's first resource stands, so that resources sort by owner; then a
// restricted room, and a resource closed to the current user, come after the
// open ones of the same owner.
int64_t CleProprietaire(uint32_t ressource) {
  if (!XiRessource) return 0;
  TPositionXi position(XiRessource);
  if (!XiLire(XiRessource, ressource)) return 0;
  const TypeRessourceXi r = *XiRessource;
  const bool fermee = RessourceCouranteProtegee();
  const bool restreinte = r.genre == TypeGenreRessource::Salle &&
                          r.salle.protection == uint32_t(TypeProtectionAcces::AccesProtege);
  TypeRessourceXi cle{};
  cle.proprietaire = r.proprietaire;
  cle.genre = r.genre;
  *XiRessource = cle;
  const int64_t rang = XiChercher(XiRessource, IR_Proprietaire);
  return 10 * rang + (fermee ? 2 : restreinte ? 1 : 0);
}

}  // namespace

// The place, among the user groups by name, of the group that the owner has
// for the open base (the supervisor's is the first administration group); 0
// when no user bears that name or he has no group there.
int64_t PositionProfilProprietaire(const TypeReferenceUtilisateur& proprietaire) {
  if (!XiUtilisateurs || !XiGroupesUtilisateurs) return 0;
  TPositionXi utilisateurs(XiUtilisateurs);
  TPositionXi groupes(XiGroupesUtilisateurs);
  if (!ChercherGroupeDeLogin(proprietaire.NomProtege(), NumeroProfilCourant())) return 0;
  return XiRang(XiGroupesUtilisateurs, IndexGroupeNom);
}

bool SansProprietaire(const TypeReferenceUtilisateur& p) {
  TypeReferenceUtilisateur vide{};
  return p.numero == 0 && std::memcmp(&p.nomProtege, &vide.nomProtege, sizeof vide.nomProtege) == 0;
}

namespace {

int64_t RangDans(void* table, uint32_t numero, int32_t index) {
  return table && numero != 0 ? int64_t(XiRangArticle(table, numero, index)) : 0;
}

}  // namespace

// The figures the resource sorts read from the tables this layer reaches:
// the user's visibility of a resource, a teacher's civility and status, a
// class's cursus and calendar, owners and their profiles, presence days.
// The others (occupation rates and teaching-service figures) stay with the
// layers that compute them; long labels are ranked by the sort itself.
std::optional<int64_t> ValeurTriRessource(TypeGenreRessource, std::string_view colonne, uint32_t ressource) {
  if (colonne == "ColProfVisible" || colonne == "ColGroupeVisible" || colonne == "ColClasseVisible" ||
      colonne == "ColSalleVisible") {
    if (!XiVisibiliteRessource || !EstDansVisibiliteRessource(ressource)) return std::nullopt;
    return RessourceVisible(ressource) ? 1 : 0;
  }
  if (colonne == "ColProfProprietaire" || colonne == "ColGroupeProprietaire" || colonne == "ColClasseProprietaire" ||
      colonne == "ColSalleAcces")
    return CleProprietaire(ressource);
  if (colonne == "ColProfNbJoursPresent" || colonne == "ColClasseNbJoursPresent") {
    // The days of the user's weeks on which the resource has a placed course.
    if (!XiRessource) return std::nullopt;
    TPositionXi position(XiRessource);
    if (!XiLire(XiRessource, ressource)) return std::nullopt;
    return int64_t(NombreJoursDePresenceCourant());
  }
  TypeRessourceXi r{};
  if (!TRessource::Lire(ressource, r)) return std::nullopt;
  if (colonne == "Profil") {
    if (SansProprietaire(r.proprietaire)) return std::nullopt;
    return PositionProfilProprietaire(r.proprietaire);
  }
  if (colonne == "ColProfCivilite") {
    if (!XiCivilite || r.prof.civilite == 0) return std::nullopt;
    return int64_t(XiRangArticle(XiCivilite, r.prof.civilite, IndexCiviliteNom));
  }
  if (colonne == "ColProfStatut") return RangDans(XiStatutProfesseur, r.prof.statut, IndexStatutNom);
  if (colonne == "ColClasseCalendrier") return RangDans(XiCalendrier, r.groupe.calendrier, IndexCalendrierLibelle);
  if (colonne == "ColClasseCursus") {
    // Classes without cursus after every cursus.
    if (r.groupe.cursus == 0 || !XiCursus) return int64_t(XiCursus ? XiNombre(XiCursus) : 0) + 1;
    return RangDans(XiCursus, r.groupe.cursus, IndexCursusLibelleCode);
  }
  return std::nullopt;
}

// Whether the user's list format of the resource's kind shows its code
// first: a class by the diploma's code, a TD group or an option by its own.
bool FormatListeAvecCode(TypeGenreRessource genre) {
  switch (genre) {
    case TypeGenreRessource::Professeur: return Contient(FormatAffichageUtilisateur(CR_Enseignants, GA_Liste), PAI_Code);
    case TypeGenreRessource::Classe:
      return Contient(FormatAffichageUtilisateur(CR_Diplomes, GA_Liste), PAI_CodeDiplome);
    case TypeGenreRessource::TD:
    case TypeGenreRessource::Option:
      return Contient(FormatAffichageUtilisateur(CR_Diplomes, GA_Liste), PAI_CodeTDOpt);
    case TypeGenreRessource::Salle: return Contient(FormatAffichageUtilisateur(CR_Salles, GA_Liste), PAI_Code);
    default: return false;
  }
}

// The places, in name order, of a resource's sub-families in the first
// family of its kind (no user choice of another family is kept yet).
namespace {

std::vector<uint32_t> RangsSousFamillesElement(TypeGenreFamilles genreFamille, uint32_t ressource) {
  std::vector<uint32_t> rangs;
  if (!XiFamille || !XiRelationFamille || !XiSousFamille) return rangs;
  const uint32_t famille = NumeroFamilleDuGenreAuRang(1, genreFamille);
  if (famille == 0) return rangs;
  TPossede<TArrayOfNumero> relations(TArrayOfNumero::Create(false, false));
  RelationsDeLElementDansLaFamille(famille, ressource, genreFamille, relations.get());
  for (int32_t i = 0; i < relations->GetNombreElements(); ++i) {
    TypeRelationFamilleXi lien{};
    if (XiLireDans(XiRelationFamille, relations->Element(i), &lien))
      rangs.push_back(RangSousFamille(static_cast<uint32_t>(lien.SousFamille)));
  }
  return rangs;
}

}  // namespace

std::vector<uint32_t> RangsSousFamillesRessource(TypeGenreRessource genre, uint32_t ressource) {
  return RangsSousFamillesElement(GenreFamilleDuGenreRessource(genre), ressource);
}

// The subject figures the subject sort reads from the tables: the user's
// visibility (nothing without an entry), the owner's profile (nothing
// without an owner) and the family key in the first family of subjects.
std::optional<int64_t> ValeurTriMatiere(std::string_view colonne, uint32_t matiere) {
  TypeMatiereXi m{};
  if (!XiMatiere || !XiLireDans(XiMatiere, matiere, &m)) return std::nullopt;
  if (colonne == "ColMatiereVisible") {
    if (!XiVisibiliteMatiere || !ExisteVisibiliteMatiere(matiere)) return std::nullopt;
    return MatiereVisible(matiere) ? 1 : 0;
  }
  if (colonne == "ColMatiereProfil") {
    if (SansProprietaire(m.Proprietaire)) return std::nullopt;
    return PositionProfilProprietaire(m.Proprietaire);
  }
  if (colonne == "ColMatiereFamille")
    return CleFamille(RangsSousFamillesElement(GF_Matieres, matiere), XiNombre(XiMatiere),
                      XiRangArticle(XiMatiere, matiere, IndexMatiereLibelleCode));
  return std::nullopt;
}

namespace {

// A family's IDENT from its record number, and back: the stored column
// block names families by IDENT. 0 for a family the table does not hold.
uint32_t IdentFamilleDuNumero(uint32_t numero) {
  TypeFamilleXi f{};
  return XiFamille && numero != 0 && XiLireDans(XiFamille, numero, &f) ? f.Ident : 0;
}

uint32_t NumeroFamilleDeLIdent(uint32_t ident) {
  if (!XiFamille || ident == 0) return 0;
  TPositionXi position(XiFamille);
  for (bool ok = XiPremier(XiFamille, IndexFamilleNom); ok && XiStatut > 0; ok = XiSuivant(XiFamille, IndexFamilleNom))
    if (FamilleCourante().Ident == ident) return XiArticleCourant(XiFamille);
  return 0;
}

}  // namespace

void InstallerColonnesListes() {
  TPortsFluxParametresUtilisateur& ports = PortsFluxParametresUtilisateur();
  // The table built at registration below serves the first base's defaults.
  ports.ColonnesListes.Defaut = [] { TableColonnesParDefaut(); };
  ports.ColonnesListes.Lire = [](TStream& flux, const TypeVersion& version) {
    // The stored choices are merged into the catalogue as built.
    TableColonnesParDefaut();
    return LireTableColonnes(flux, version);
  };
  ports.ColonnesListes.Ecrire = [](TStream& flux) { EcrireTableColonnes(flux); };
  ports.TriListes.Defaut = [] { InitialiserPreferencesTri(); };
  ports.TriListes.Lire = [](TStream& flux, const TypeVersion&) {
    InitialiserPreferencesTri();
    LirePreferencesTri(flux, nullptr);
    // The choices not read keep their defaults; the others are the user's.
    return true;
  };
  ports.TriListes.Ecrire = [](TStream& flux) { EcrirePreferencesTri(flux); };
  ports.ListesARetrier = [] { MarquerListesARetrier(); };
  ports.ColonnesServicesReconstruites = [] { ConstruireCriteresServices(); };
  if (!PortsTriRessources().Valeur) PortsTriRessources().Valeur = ValeurTriRessource;
  if (!PortsTriRessources().RangsSousFamilles) PortsTriRessources().RangsSousFamilles = RangsSousFamillesRessource;
  if (!PortsTriEleves().Texte) PortsTriEleves().Texte = TexteTriEleve;
  if (!PortsTriCours().Valeur) PortsTriCours().Valeur = ValeurTriCours;
  if (!PortsTriCours().AccordDuree) PortsTriCours().AccordDuree = AccordDureeCours;
  if (!PortsTriCours().ValeurMatiere) PortsTriCours().ValeurMatiere = ValeurTriMatiere;
  // A sort asked to show the wait window shows the program's.
  if (!PortsTriCours().Patienter) PortsTriCours().Patienter = Patienter;
  // A course changed by another layer (placed, filtered by period) takes
  // its place in the course list again.
  TypePortAccesCours acces = PortAccesCours();
  if (!acces.CalculerClesTriCoursCourant) acces.CalculerClesTriCoursCourant = CalculerClesTriCoursCourant;
  InstallerPortAccesCours(std::move(acces));
  if (!PortsTriRessources().Patienter) PortsTriRessources().Patienter = Patienter;
  TPortsIndexElements& elements = PortsIndexElements();
  if (!elements.Duree) elements.Duree = DureeElementDesApports;
  if (!elements.Filtre) elements.Filtre = ElementFiltreParSesApports;
  if (!elements.Extrait) elements.Extrait = ElementExtraitDansSaTable;
  if (!elements.LibelleSousFamilles) elements.LibelleSousFamilles = SousFamillesElementDansSaTable;
  // The list filter is the user's setting that applies the visibility.
  if (!elements.FiltrageListes) elements.FiltrageListes = [] { return GestionVisibiliteActive(); };
  if (!PortsTriRessources().FormatAvecCode) PortsTriRessources().FormatAvecCode = FormatListeAvecCode;
  // Rooms sort by their site's place among the sites by name.
  if (!PortsTriRessources().PositionSite)
    PortsTriRessources().PositionSite = [](uint32_t site) { return Sites().RangSite(site); };
  if (!PortsEditeurColonnes().SignalerModification)
    PortsEditeurColonnes().SignalerModification = [] { SignalerModificationBase(); };
  // The detail buttons of the product columns come from the application's
  // skin data when it holds them.
  if (!PortsColonnesProduit().ImageSkin)
    PortsColonnesProduit().ImageSkin = [](int32_t skin, const std::string& nom) {
      // The pictures the application gave it first, as the week editors
      // take theirs; then the skin pack's own.
      TQLbsSkinData* donnees = ServicesApplicationToolkit().GetSkinData(skin);
      if (!donnees) return QImage();
      if (const TBitmap* image = donnees->ImageNommee(nom); image && !image->Vide()) return image->ImageVisible();
      const TImageNommee* image = donnees->ImageSkin(nom);
      return image && !image->image.Vide() ? image->image.ImageVisible() : QImage();
    };
  if (!PortsCatalogueColonnes().IdentFamille) PortsCatalogueColonnes().IdentFamille = IdentFamilleDuNumero;
  if (!PortsCatalogueColonnes().FamilleDeLIdent) PortsCatalogueColonnes().FamilleDeLIdent = NumeroFamilleDeLIdent;
  // The debugging option titles two course columns by article numbers.
  if (!PortsCatalogueColonnes().NumeroCoursDansColonne)
    PortsCatalogueColonnes().NumeroCoursDansColonne = [] { return OptionsDebug().NumeroCoursDansColonne; };
  if (!TableColonnesExiste()) ConstruireTableColonnes(false);
}

}  // namespace vt
