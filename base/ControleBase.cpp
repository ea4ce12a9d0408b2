#include "base/ControleBase.h"

#include <cstddef>
#include <filesystem>

#include "base/parametres/ParametresDemiPension.h"
#include "base/temps/Grille.h"

#include "database/bases/NetBase.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/text/Fichiers.h"
#include "foundation/text/Format.h"

namespace vt {

namespace {

#pragma pack(push, 1)
struct TypeVersionParametres {
  uint16_t majeure, mineure, troisieme;
  // The grid the file was written on; 0 in files that did not record it.
  uint32_t placesParJour, heuresParJour;
  uint8_t reserve[8];
  uint16_t quatrieme;
};
#pragma pack(pop)
static_assert(sizeof(TypeVersionParametres) == 24);
static_assert(offsetof(TypeVersionParametres, placesParJour) == 6);
static_assert(offsetof(TypeVersionParametres, quatrieme) == 22);

VT_INSTANCE_STATIQUE(SerialiseurInstalle, IPtr<ISerialiseurParametresBase>)

VT_INSTANCE_STATIQUE(Cible, TypeCibleConversion)

VT_INSTANCE_STATIQUE(DefinitionJoursOuvres, TDefinitionJoursOuvres)

VT_INSTANCE_STATIQUE(PortsControleInstalles, TPortsControleBase)

[[noreturn]] void ParametresEndommages() {
  LeverErreurNet<EExceptionLectureFichier>(ControleBase_RS_ParametresEndommages.Texte());
}

}  // namespace

std::string NomFichierAncien(const std::string& nom) {
  if (nom.find_first_not_of(" \t") == std::string::npos) return nom;
  std::filesystem::path p(nom);
  const std::string ancien = p.stem().string() + "_ancien" + p.extension().string();
  return p.has_parent_path() ? (p.parent_path() / ancien).string() : TPath::Developper(ancien);
}

// ---- The conversion target ---------------------------------------------------------------

void DefinirCibleConversion(uint32_t placesParJour, uint32_t heuresParJour, uint8_t joursOuvres) {
  if ((placesParJour != 0 || heuresParJour != 0) && !EstGrilleValide(placesParJour, heuresParJour))
    throw EGrilleInvalide(TexteGrilleInvalide(placesParJour, heuresParJour));
  Cible() = {placesParJour, heuresParJour, joursOuvres};
}

const TypeCibleConversion& CibleConversion() noexcept { return Cible(); }

void InstallerDefinitionJoursOuvres(TDefinitionJoursOuvres definition) {
  DefinitionJoursOuvres() = std::move(definition);
}

void InstallerPortsControleBase(TPortsControleBase ports) { PortsControleInstalles() = std::move(ports); }
const TPortsControleBase& PortsControleBase() { return PortsControleInstalles(); }

void AppliquerCibleConversion(TNetBase& base) {
  const TypeCibleConversion& cible = Cible();
  if (!cible.Definie() || !base.EstDansEtat(EB_ConstructionNouvelle)) return;
  DefinirGrille(cible.placesParJour, cible.heuresParJour);
  // The working days recompute the grid's derived counts as they are set.
  if (DefinitionJoursOuvres()) DefinitionJoursOuvres()(base, cible.joursOuvres);
}

// ---- TSupNetControleBase ----------------------------------------------------------------

TSupNetControleBase::TSupNetControleBase(TNetBase* base, const std::string&) : TNetControleBase(base, ExtensionBase) {
  DefinirEcritureComplete(false);
  DefinirModeClientServeur(false);
}

TSupNetControleBase::~TSupNetControleBase() = default;

std::string TSupNetControleBase::NomFichierAncien() { return vt::NomFichierAncien(NomFichier()); }

// ---- The parameter serialiser -------------------------------------------------------------

void InstallerSerialiseurParametresBase(IPtr<ISerialiseurParametresBase> serialiseur) {
  SerialiseurInstalle() = std::move(serialiseur);
}

IPtr<ISerialiseurParametresBase> SerialiseurParametresBase() {
  if (SerialiseurInstalle()) return SerialiseurInstalle();
  return IPtr<ISerialiseurParametresBase>(Nouveau<TSerialiseurParametresBase>());
}

IPtr<IResultat> TSerialiseurParametresBase::EcrireParametres(TNetBase* base, IFormatter* formateur) {
  auto binaire = IPtr<IFormatter>(formateur).Query<IFormatterBinaire>();
  const TypeVersion version = base ? base->VersionLogiciel() : TypeVersion{};
  TypeVersionParametres entete{uint16_t(version.Composantes[0]),
                               uint16_t(version.Composantes[1]),
                               uint16_t(version.Composantes[2]),
                               PlacesParJour(),
                               HeuresParJour(),
                               {},
                               uint16_t(version.Composantes[3])};
  if (!binaire || binaire->EcrireDonnee(&entete, sizeof entete) != int32_t(sizeof entete))
    LeverErreurNet<EExceptionEcritureFichier>(Flux_RS_ErreurEcriture.Texte());
  if (base && base->DictionnaireParametres()) base->DictionnaireParametres()->EcrireParametres(formateur);
  if (formateur->EcrireCardinal(MarqueFinParametres) != 4)
    LeverErreurNet<EExceptionEcritureFichier>(Flux_RS_ErreurEcriture.Texte());
  return nullptr;
}

IPtr<IResultat> TSerialiseurParametresBase::LireParametres(TNetBase* base, IFormatter* formateur) {
  auto binaire = IPtr<IFormatter>(formateur).Query<IFormatterBinaire>();
  TypeVersionParametres entete{};
  if (!binaire || binaire->LireDonnee(&entete, sizeof entete) != int32_t(sizeof entete)) ParametresEndommages();
  if (base) {
    const TypeVersion ecrite = TypeVersion::De("", entete.majeure, entete.mineure, entete.troisieme, entete.quatrieme);
    if (EstAnterieureA(base->VersionLogiciel(), ecrite, 3))
      throw EExceptionAbandonLecture(
          NouvelleErreur(Format(ControleBase_RS_ParametresUlterieurs_S.Texte(), {EnTexte(ecrite, false, 4, "")})), 3);
  }
  // The sets that follow count their places on the file's grid (the hour
  // labels hold one entry per place of its day): it is taken before them.
  const bool conversion = base && base->EstDansEtat(EB_ConstructionNouvelle);
  const bool avecGrille = entete.placesParJour != 0 || entete.heuresParJour != 0;
  if (avecGrille) {
    if (!EstGrilleValide(entete.placesParJour, entete.heuresParJour))
      LeverErreurNet<EExceptionLectureFichier>(TexteGrilleInvalide(entete.placesParJour, entete.heuresParJour));
    if (conversion) {
      DefinirAncienneGrille(entete.placesParJour, entete.placesParJour / entete.heuresParJour,
                            TTempsVT::JoursOuvres().Jours());
      // The hour labels that follow are brought into the target's grid as they are read.
      AppliquerCibleConversion(*base);
    } else
      DefinirGrilleLue(entete.placesParJour, entete.heuresParJour);
  } else if (!conversion) {
    // A file that did not record its grid is read on the grid a program
    // starts with, never on the one the last base opened left behind: the
    // same file must read the same way whatever was opened before it.
    InitialiserGrille();
  }
  try {
    if (base && base->DictionnaireParametres()) base->DictionnaireParametres()->LireParametres(formateur);
  } catch (const EExceptionNet&) {
    throw;
  } catch (const std::exception&) {
    ParametresEndommages();
  }
  uint32_t fin = 0;
  if (formateur->LireCardinal(fin) != 4 || fin != MarqueFinParametres) ParametresEndommages();
  // The working days just read are those of the grid converted from; the
  // base takes the target's in their place.
  if (conversion && avecGrille) {
    DefinirAncienneGrille(PlacesParJourAncienneGrille(), PlacesParHeureAncienneGrille(),
                          TTempsVT::JoursOuvres().Jours());
    AppliquerCibleConversion(*base);
  }
  // The lunch break read is brought into the grid now in force.
  if (TParametresDemiPension* demiPension = ParametresDemiPensionDe(base)) {
    if (conversion && avecGrille) demiPension->ChangerEchelle(PlacesParHeure(), PlacesParHeureAncienneGrille());
    demiPension->CorrigerValeurs(1);
  }
  return nullptr;
}

// ---- TSupNetControleBaseAvecParametres ----------------------------------------------------

TSupNetControleBaseAvecParametres::TSupNetControleBaseAvecParametres(TNetBase* base, const std::string& extension)
    : TSupNetControleBase(base, extension) {}
TSupNetControleBaseAvecParametres::~TSupNetControleBaseAvecParametres() = default;

IPtr<IResultat> TSupNetControleBaseAvecParametres::LireParametres(IFormatter* formateur) {
  IPtr<IResultat> resultat = SerialiseurParametresBase()->LireParametres(Base(), formateur);
  // The placement state was made before the file's grid was known (at the
  // initialisation of the base's data): it follows the grid now read.
  if (Base() && PortsControleInstalles().ReconstruireEtatPlacement) PortsControleInstalles().ReconstruireEtatPlacement();
  return resultat;
}

IPtr<IResultat> TSupNetControleBaseAvecParametres::EcrireParametres(IFormatter* formateur) {
  return SerialiseurParametresBase()->EcrireParametres(Base(), formateur);
}

}  // namespace vt
