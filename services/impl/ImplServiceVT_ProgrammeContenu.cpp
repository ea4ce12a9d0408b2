/*
 * Keeps the ordered contents of programmes: creation at the end, single-field changes, moves and
 * deletion with renumbering. Most single-field writes go through ModifierContenu, while moves and
 * renumbering read the whole record, change its order number and write it back. Deletion depends
 * on shared state, the static set of ports filled by InstallerPortsServiceProgrammeContenu, which
 * decides how attached documents are unlinked.
 */
#include "services/impl/ImplServiceVT_ProgrammeContenu.h"

#include <utility>

#include "base/product/RegistresProduit.h"
#include "data/programmes/SupDocumentJoint.h"
#include "data/programmes/SupProgrammeContenu.h"
#include "database/transactions/ResultatsBase.h"
#include "foundation/object/InstanceStatique.h"
#include "services/impl/ArgumentsParTable.h"
#include "services/impl/CadreServices.h"
#include "services/impl/EditionArticles.h"
#include "services/impl/FabriqueService.h"

namespace vt {

namespace {

// One set of ports for the whole program, reached by the installer, the public accessor and
// SupprimerTableau.
VT_INSTANCE_STATIQUE(PortsProgrammeContenu, TPortsServiceProgrammeContenu)

TNetXi* Contenus() { return TableService("CTN"); }

// Fixes the record type and the table for a change to one content; the caller supplies just the
// function that edits the record.
template <class F>
IPtr<IResultat> ModifierContenu(uint32_t contenu, F&& changement) {
  return ModifierArticleLu<TypeProgrammeContenuXi>(Contenus(), contenu, 0, std::forward<F>(changement));
}

}  // namespace

// Replaces the whole set: a port left empty in the argument also clears the one installed before.
void InstallerPortsServiceProgrammeContenu(TPortsServiceProgrammeContenu ports) { PortsProgrammeContenu() = std::move(ports); }

VT_RECENSER_PAR_TABLES(TServiceProgrammeContenu, IServiceProgrammeContenu,
    {"PRO", {"ANumeroProgramme"}},
    {"CTN", {"ANumeroCree", "ANumeroProgrammeContenu", "ATableauProgrammeContenus"}})

IPtr<IResultat> TServiceProgrammeContenu::Creer(uint32_t ANumeroProgramme, const std::string& ANom,
                                                uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  VerifierArticle(TableService("PRO"), ANumeroProgramme, 0);
  TypeProgrammeContenuXi c;
  InitialiserProgrammeContenu(c);
  c.Programme = ANumeroProgramme;
  c.Nom.Definir(ANom);
  c.Description.Definir("");
  c.NbSeance = 1;
  // Computed before the record is created, so the new content does not count itself: after 1, 2, 3
  // it gets 4.
  c.NoOrdre = NoOrdreSuivant(ANumeroProgramme);
  CreerArticle(Contenus(), &c, ANumeroCree);
  return nullptr;
}

// Defines one setter per entry of the list in the header, which also declares them. A further
// single-field setter is added to that list, not here.
VT_CHAMPS_PROGRAMME_CONTENU(VT_DEFINIR_CHAMP, TServiceProgrammeContenu, ModifierContenu, TypeProgrammeContenuXi)

IPtr<IResultat> TServiceProgrammeContenu::ModifierNoOrdre(uint32_t n, int32_t ANoOrdre, bool AAvecInversion) {
  TNetXi* table = Contenus();
  TypeProgrammeContenuXi c;
  LireArticleVerifie(table, n, 0, &c);
  // With inversion, the content that held the number takes this one's; when
  // none holds it there is nobody to swap with, and this content alone moves.
  if (AAvecInversion) {
    const uint32_t autre = ContenuDeNoOrdre(c.Programme, ANoOrdre);
    // The content already holds the number asked, so neither record is written.
    if (autre == n) return nullptr;
    const int32_t ancien = c.NoOrdre;
    // The other content takes the old number first. If this one has 2 and asks for 5, the holder
    // of 5 is written with 2, then this one with 5.
    if (autre != 0) ModifierContenu(autre, [&](TypeProgrammeContenuXi& x) { x.NoOrdre = ancien; });
  }
  c.NoOrdre = ANoOrdre;
  ModifierArticle(table, n, &c);
  return nullptr;
}

IPtr<IResultat> TServiceProgrammeContenu::SupprimerTableau(TArrayOfNumero* ATableauProgrammeContenus,
                                                           TypeOptionOperationTableau AOption) {
  TNetXi* table = Contenus();
  return ExecuterSurTableau<TResultatBaseSuppressionTableauPartielle>(
      this, table, ATableauProgrammeContenus, AOption, [&](uint32_t n) -> IPtr<IResultat> {
        // Each content stands on its own: a refusal rolls back only it.
        TTransactionService transaction(this);
        TypeProgrammeContenuXi c;
        // Read before the deletion, because the programme and order number are needed afterwards
        // to renumber. Rereading for each number also picks up shifts made by earlier deletions in
        // the same call.
        LireArticleVerifie(table, n, 0, &c);
        TCardinalDynArray documents;
        DocumentsDuContenu(n, documents);
        for (uint32_t d : documents) {
          // Without the port, the link between this content and the document is looked up and
          // deleted; a lookup that gives 0 has nothing to delete.
          if (PortsProgrammeContenu().DetacherDocument) {
            PortsProgrammeContenu().DetacherDocument(d, n);
          } else if (const uint32_t lien = RelationDocumentContenu(n, d)) {
            SupprimerArticle(TableService("RDJ"), lien);
          }
        }
        const uint32_t programme = c.Programme;
        const int32_t ordre = c.NoOrdre;
        SupprimerArticle(table, n);
        TCardinalDynArray suivants;
        ContenusDuProgramme(programme, suivants);
        for (uint32_t s : suivants) {
          TypeProgrammeContenuXi x;
          LireArticleVerifie(table, s, 0, &x);
          // Contents up to the freed position keep their number. Deleting number 2 among 1, 2, 3,
          // 4 leaves 1 alone and turns 3 into 2 and 4 into 3.
          if (x.NoOrdre <= ordre) continue;
          --x.NoOrdre;
          ModifierArticle(table, s, &x);
        }
        return nullptr;
      });
}

VT_ENREGISTRER_SERVICE(ServiceProgrammeContenu)

const TPortsServiceProgrammeContenu& PortsServiceProgrammeContenu() { return PortsProgrammeContenu(); }

}  // namespace vt
