#include "base/ControleBase.h"

#include <filesystem>

#include "database/bases/NetBase.h"
#include "foundation/text/Fichiers.h"
#include "foundation/text/Format.h"

namespace vt {

namespace {

#pragma pack(push, 1)
struct TypeVersionParametres {
  uint16_t majeure, mineure, troisieme;
  uint8_t reserve[16];
  uint16_t quatrieme;
};
#pragma pack(pop)
static_assert(sizeof(TypeVersionParametres) == 24);

IPtr<ISerialiseurParametresBase>& SerialiseurInstalle() {
  static IPtr<ISerialiseurParametresBase> serialiseur;
  return serialiseur;
}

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

// ---- TSupNetControleBase ----------------------------------------------------------------

TSupNetControleBase::TSupNetControleBase(TNetBase* base, const std::string&) : TNetControleBase(base, ExtensionBase) {
  DefinirEcritureComplete(false);
  DefinirModeClientServeur(false);
}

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
  TypeVersionParametres entete{uint16_t(version.Composantes[0]), uint16_t(version.Composantes[1]),
                               uint16_t(version.Composantes[2]), {}, uint16_t(version.Composantes[3])};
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
  try {
    if (base && base->DictionnaireParametres()) base->DictionnaireParametres()->LireParametres(formateur);
  } catch (const EExceptionNet&) {
    throw;
  } catch (const std::exception&) {
    ParametresEndommages();
  }
  uint32_t fin = 0;
  if (formateur->LireCardinal(fin) != 4 || fin != MarqueFinParametres) ParametresEndommages();
  return nullptr;
}

// ---- TSupNetControleBaseAvecParametres ----------------------------------------------------

IPtr<IResultat> TSupNetControleBaseAvecParametres::LireParametres(IFormatter* formateur) {
  return SerialiseurParametresBase()->LireParametres(Base(), formateur);
}

IPtr<IResultat> TSupNetControleBaseAvecParametres::EcrireParametres(IFormatter* formateur) {
  return SerialiseurParametresBase()->EcrireParametres(Base(), formateur);
}

}  // namespace vt
