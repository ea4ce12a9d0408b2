/*
 * Creates, copies, renames and deletes the partitions of classes, and keeps their colours in step
 * when one is created or deleted. Array forms run the single-item methods for each class. Copying
 * and deleting reach the TD groups and options through the resource service, and that service in
 * turn reaches partitions through the three ports filled at the end, so the two services call each
 * other.
 */
#include "services/impl/ImplServiceVT_Partition.h"

#include "base/product/RegistresProduit.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Partitions.h"
#include "foundation/text/Cp1252.h"
#include "services/contrats/ServiceVT_Ressource.h"
#include "services/impl/ArgumentsParTable.h"
#include "services/impl/CadreServices.h"
#include "services/impl/EditionArticles.h"
#include "services/impl/ElevesReferencant.h"
#include "services/impl/FabriqueService.h"
#include "services/impl/ServiceRessource.h"

namespace vt {

VT_TABLE_SERVICE(Partitions, "PARTITION")

std::string NomCandidatPartition(const std::string& nom, uint32_t i, size_t largeur) {
  // Cp1252 holds each character in one byte, so the cuts below count characters. Cutting the UTF-8
  // text instead could split an accented letter, which takes two bytes there.
  std::string octets = Utf8VersCp1252(nom);
  if (i <= 1) {
    if (octets.size() > largeur) octets.resize(largeur);
    return Cp1252VersUtf8(octets);
  }
  const std::string chiffres = std::to_string(i);
  // With a width of 30 and i = 12, at most 28 characters of the name stay and "12" follows. If the
  // digits alone fill the width, the name part becomes empty.
  octets.resize(std::min(octets.size(), largeur > chiffres.size() ? largeur - chiffres.size() : 0));
  return Cp1252VersUtf8(octets) + chiffres;
}

VT_RECENSER_PAR_TABLES(TServicePartition, IServicePartition,
    {"PARTITION", {"ANumeroCree", "ANumeroPartition", "ATableauPartitions"}},
    {"RESSOURCE", {"ANumeroClasse", "ATableauClasse"}})

IPtr<IResultat> TServicePartition::Creer(const std::string& ANom, uint32_t ANumeroClasse, uint32_t& ANumeroCree) {
  // Set first, so that a refusal leaves the caller with zero and not an old number.
  ANumeroCree = 0;
  TypeRessourceXi classe;
  LireArticleVerifie(TableService("RESSOURCE"), ANumeroClasse, OptionRefuserParDefaut, &classe);
  // TD groups and options share the table with classes, so a number that reads well may still not
  // be a class. The genre decides.
  if (classe.genre != TypeGenreRessource::Classe) RefuserSurTable<TResultatBaseContexteIncorrect>(Partitions());
  TypePartitionXi p;
  InitialiserPartition(p);
  p.nom.Definir(ANom);
  p.classe = ANumeroClasse;
  CreerArticle(Partitions(), &p, ANumeroCree);
  // The colours are given once the new partition is stored, since the call receives only the class
  // and has to find its partitions in the base.
  AttribuerCouleursPartitionsDeLaClasse(ANumeroClasse);
  return nullptr;
}

IPtr<IResultat> TServicePartition::CreerPourTableauClasse(const std::string& ANom, TArrayOfNumero* ATableauClasse,
                                                          TypeOptionOperationTableau AOption) {
  return ExecuterSurTableau<TResultatBaseCreationTableauPartielle>(
      this, Partitions(), ATableauClasse, AOption,
      [&](uint32_t classe) {
        // The caller has no parameter to receive the new numbers, so each one is dropped.
        uint32_t cree = 0;
        return Creer(ANom, classe, cree);
      },
      TypeTransactionTableau::SiAnnulerSiErreur);
}

IPtr<IResultat> TServicePartition::DupliquerPourLaClasseNumero(uint32_t ANumeroPartition, uint32_t ANumeroClasse,
                                                               uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  // The copy comes whole or not at all.
  TTransactionService transaction(this);
  VerifierArticle(TableService("RESSOURCE"), ANumeroClasse, 0);
  TypePartitionXi source;
  LireArticleVerifie(Partitions(), ANumeroPartition, 0, &source);
  const std::string nom = source.nom.Texte();
  uint32_t cree = 0;
  // If the class holds "Nom" and "Nom2", passes 1 and 2 find them and go on, and pass 3 creates
  // "Nom3". The number then set in cree ends the loop.
  for (uint32_t i = 1; cree == 0; ++i) {
    const std::string candidat = NomCandidatPartition(nom, i);
    if (const uint32_t existante = PartitionDeLaClasseParNom(ANumeroClasse, candidat)) {
      // A class already divided under an empty name keeps that partition.
      if (nom.empty()) {
        // The parts copied below then join the partition the class already had.
        cree = existante;
        break;
      }
      continue;
    }
    // A name the class holds was passed over above: any refusal now (a class
    // that is not one ...) would come back for every candidate.
    Creer(candidat, ANumeroClasse, cree);
  }
  IPtr<IServiceRessource> ressources = ServiceRequis<IServiceRessource, TResultatBaseCreationImpossible>(
      Proxies(), Partitions());
  // Both kinds of part are listed before the first copy is made, so copies added to the same class
  // cannot enter the lists. TD groups are copied first, then options.
  TCardinalDynArray parties, options;
  TDDeLaPartition(ANumeroPartition, parties);
  OptionsDeLaPartition(ANumeroPartition, options);
  parties.insert(parties.end(), options.begin(), options.end());
  for (uint32_t partie : parties) {
    uint32_t copie = 0;
    LeverSiRefus(ressources->Dupliquer(partie, cree, copie));
  }
  // Given only once every part is copied: a refusal on the way leaves the caller's number at zero.
  ANumeroCree = cree;
  return nullptr;
}

IPtr<IResultat> TServicePartition::ModifierNom(uint32_t ANumeroPartition, const std::string& ANom) {
  return ModifierArticleLu<TypePartitionXi>(Partitions(), ANumeroPartition, 0,
                                            [&](TypePartitionXi& p) { p.nom.Definir(ANom); });
}

IPtr<IResultat> TServicePartition::ModifierNomPourTableauClasses(TArrayOfNumero* ATableauClasse,
                                                                 const std::string& AAncienNom,
                                                                 const std::string& ANouveauNom,
                                                                 TypeOptionOperationTableau AOption) {
  // The old name gets the same 30-character cut as a first candidate, so a longer name is looked
  // up by its first 30 characters. It is done once, as it is the same for all classes.
  const std::string ancien = NomCandidatPartition(AAncienNom, 1);
  return ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(
      this, Partitions(), ATableauClasse, AOption,
      [&](uint32_t classe) {
        const uint32_t partition = PartitionDeLaClasseParNom(classe, ancien);
        // A class without a partition of that name counts as a refusal for that class, not as a
        // rename with nothing to do.
        if (partition == 0) RefuserSurTable<TResultatBaseArticleInexistant>(Partitions());
        return ModifierNom(partition, ANouveauNom);
      },
      TypeTransactionTableau::SiAnnulerSiErreur);
}

IPtr<IResultat> TServicePartition::Supprimer(uint32_t ANumeroPartition) {
  TNetXi* table = Partitions();
  TypePartitionXi p;
  LireArticleVerifie(table, ANumeroPartition, 0, &p);
  // Kept aside because the colours are redone after the partition's record is gone.
  const uint32_t classe = p.classe;
  TCardinalDynArray parties;
  // TD groups are deleted before the options are listed. The two passes share one array, so a
  // lister has to replace its content and not add to it.
  for (auto parties_de : {&TDDeLaPartition, &OptionsDeLaPartition}) {
    parties_de(ANumeroPartition, parties);
    if (!parties.empty())
      LeverSiRefus(ServiceRequis<IServiceRessource>(Proxies(), table)->SupprimerTableau(parties, OOT_AnnulerSiErreur));
  }
  SupprimerArticle(table, ANumeroPartition);
  // The class may be gone by now, and then there are no colours left to share out.
  if (TRessource::Existe(classe)) AttribuerCouleursPartitionsDeLaClasse(classe);
  return nullptr;
}

VT_SUPPRIMER_TABLEAU(TServicePartition, TArrayOfNumero*, Partitions())

void EnregistrerServicePartition() {
  // The port completion is handed to the factory registration along with the service's name.
  EnregistrerFabrique<TServicePartition>("TServicePartition", CompleterPortsRessourcePartitions);
}

void CompleterPortsRessourcePartitions() {
  CompleterPortsServiceRessource([](TPortsServiceRessource& ports) {
    // The resource service asks for a partition without a name to give, so it is created under an
    // empty one. This is the case that DupliquerPourLaClasseNumero treats apart when it finds such
    // a partition already there.
    ports.CreerPartition = [](uint32_t classe) {
      uint32_t cree = 0;
      LeverSiRefus(ServiceParDefaut<IServicePartition>()->Creer("", classe, cree));
      return cree;
    };
    ports.DupliquerPartition = [](uint32_t partition, uint32_t classe) {
      // The port returns nothing, so the number of the copy stops here, while a refusal is still
      // raised to the resource service.
      uint32_t cree = 0;
      LeverSiRefus(ServiceParDefaut<IServicePartition>()->DupliquerPourLaClasseNumero(partition, classe, cree));
    };
    ports.SupprimerPartitions = [](uint32_t classe) {
      TCardinalDynArray partitions;
      PartitionsDeLaClasse(classe, partitions);
      // The numbers are copied over because SupprimerTableau takes a TArrayOfNumero, not the plain
      // array that the lister fills.
      auto tableau = NouveauTableauNumeros();
      for (uint32_t p : partitions) tableau->Ajouter(p);
      LeverSiRefus(ServiceParDefaut<IServicePartition>()->SupprimerTableau(tableau.get(), OOT_AnnulerSiErreur));
    };
  });
}

}  // namespace vt
