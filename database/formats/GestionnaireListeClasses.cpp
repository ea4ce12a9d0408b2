/*
 * Holds the list of format classes and answers which of them reads or writes a given file.
 * Searches run in registration order and stop at the first class that accepts. Lookups and
 * registrations reach the list through a function that first puts the base formats in it. Reading
 * a version builds on the same search: the class found makes a temporary reader over the stream.
 */
#include "database/formats/GestionnaireListeClasses.h"

#include <vector>

#include "database/formats/FichierReseau.h"
#include "database/formats/FormateursBase.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/text/Fichiers.h"

namespace vt {

namespace {
VT_INSTANCE_STATIQUE(Liste, std::vector<TClasseFormatteur>)
// The formats of base files come first, as registered when the program starts.
std::vector<TClasseFormatteur>& Classes() {
  // The flag is raised before the call because registering a format comes back through this
  // function; raised afterwards, the calls would recurse without end.
  static bool formatsBase = false;
  if (!formatsBase) {
    formatsBase = true;
    EnregistrerFormatsBase();
  }
  return Liste();
}
}  // namespace

void TGestionnaireListeClasses::Enregistrer(TClasseFormatteur classe) {
  std::vector<TClasseFormatteur>& classes = Classes();
  // Cleanup is requested once, while the list is still empty.
  if (classes.empty()) EnregistrerFinalisation(ReferenceClasse());
  classes.push_back(classe);
}

int32_t TGestionnaireListeClasses::Nombre() { return int32_t(Classes().size()); }

TClasseFormatteur TGestionnaireListeClasses::Classe(int32_t position) {
  return position >= 0 && position < Nombre() ? Classes()[size_t(position)] : nullptr;
}

TClasseFormatteur TGestionnaireListeClasses::ClasseLecture(TStream* flux, const std::string& nomFichier) {
  uint16_t numero = 0;
  if (flux && flux->Size() > 1) {
    int64_t position = flux->Position();
    flux->SetPosition(0);
    // A short read may leave half a number, so it counts as 0. On a little-endian machine, bytes
    // 0E 0D give 3342.
    if (flux->Read(&numero, 2) != 2) numero = 0;
    flux->SetPosition(position);
  }
  for (TClasseFormatteur classe : Classes())
    if (classe->PeutLire(numero, nomFichier, flux)) return classe;
  return nullptr;
}

TClasseFormatteur TGestionnaireListeClasses::ClasseEcriture(INetFichier* fichier) {
  for (TClasseFormatteur classe : Classes())
    if (classe->PeutEcrire(fichier)) return classe;
  return nullptr;
}

int32_t TGestionnaireListeClasses::LireVersionFlux(IFormatter* formateur, const std::string& nomFichier,
                                                   TypeVersion& version, TClasseFormatteur& classe) {
  version = TypeVersion{};
  TStream* flux = formateur ? formateur->Flux() : nullptr;
  classe = ClasseLecture(flux, nomFichier);
  if (!classe) return 1;
  const int64_t position = flux->Position();
  // Restores the position on return and on an exception alike; declared before the reader, it acts
  // after the reader is destroyed.
  struct PositionRendue {
    TStream* flux;
    int64_t position;
    ~PositionRendue() { flux->SetPosition(position); }
  } rendue{flux, position};
  TPossede<TNetFormatter> lecteur(classe->Creer(flux, nullptr));
  // The reader's own answer passes through unchanged, such as -4 from one-table formats; -1 here
  // means the class made no reader.
  return lecteur ? lecteur->LireVersion(version) : -1;
}

int32_t TGestionnaireListeClasses::LireVersionFichier(const std::string& nomFichier, TClasseFormatteur& classe,
                                                      TypeVersion& version) {
  version = TypeVersion{};
  classe = nullptr;
  if (!TFile::Existe(nomFichier)) return -3;
  try {
    TPossede<TFichierReseau> fichier(TFichierReseau::CreerSurFichier(
        nomFichier, GOF_LectureSeule, &TBinaryFormatter::ReferenceClasse(), false, false, false));
    return LireVersionFlux(fichier->Formatter(), nomFichier, version, classe);
  } catch (const std::exception&) {
    // The class may already have been chosen when the reader raised, so both outputs are reset.
    version = TypeVersion{};
    classe = nullptr;
    return -2;
  }
}

// Goes straight to the list, since the other accessor could register the base formats during
// cleanup.
void TGestionnaireListeClasses::Finaliser() { Liste().clear(); }

}  // namespace vt
