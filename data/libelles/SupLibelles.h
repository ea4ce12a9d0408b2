#pragma once
// Class and room labels: a free full name of up to 73 characters that a
// class, a TD or an option ("LIBELLECLASSE", ".LCL") or a room
// ("LIBELLESALLE", ".LSL") may carry. A resource has at most one label
// (index 3 on the resource).

#include <cstdint>
#include <functional>
#include <string>

#include "data/commun/GenreTable.h"
#include "data/commun/TableEntite.h"
#include "database/verification/VerificationArticles.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(SupLibelleClasse_RS_NumeroClasseIncorrect, "NumeroClasse incorrect")
VT_TEXTE(SupLibelleSalle_RS_NumeroSalleIncorrect, "NumeroSalle incorrect")

#pragma pack(push, 1)
// The resource: IDENTCLASSE or IDENTSALLE when stored, its record number in
// the resource table in memory.
VT_ENREGISTREMENTS_XI_REFERENCE(TypeLibelle, (), Ressource, TypeChaineCourte<73> NomComplet;)
static_assert(sizeof(TypeLibelleStocke) == 82 && sizeof(TypeLibelleXi) == 86);

// Files before 6.0.99: the resource's file position and a label of up to 75 characters.
struct TypeLibelleStockeAvant7_0_0 {
  uint32_t Position;
  TypeChaineCourte<75> NomComplet;
};
static_assert(sizeof(TypeLibelleStockeAvant7_0_0) == 80);
#pragma pack(pop)

extern void* XiLibelleClasse;
extern void* XiLibelleSalle;

class TNetLibelle : public TNetXiVT {
  VT_TABLE_XI(TNetLibelle, TypeLibelleStocke, TypeLibelleXi, 3)
 public:
  using TNetXiVT::TNetXiVT;
  void Vider() override;

  TNetXi* TableRessources() const;
  // "CLASSE" or "SALLE".
  virtual bool PourSalles() const = 0;

 protected:
  IPtr<IResultat> LireAncien(const void* stocke, void* xi);
};

VT_CLASSE_GENRE_TABLE(TNetLibelleClasse, TNetLibelle, TNetLibelleClasseAvant7_0_0,
                      sizeof(TypeLibelleStockeAvant7_0_0), bool PourSalles() const override { return false; })
VT_CLASSE_GENRE_TABLE(TNetLibelleSalle, TNetLibelle, TNetLibelleSalleAvant7_0_0,
                      sizeof(TypeLibelleStockeAvant7_0_0), bool PourSalles() const override { return true; })

VT_CLASSE_VERIFICATEUR(TVerificateurClasseDeLibelleClasse, TVerificationArticleCorrectionSuppression)
VT_CLASSE_VERIFICATEUR(TVerificateurSalleDeLibelleSalle, TVerificationArticleCorrectionSuppression)

void EnregistrerTablesLibelles();

// What the creation of missing labels asks of the services: adds an empty
// label to the resource; answers whether the service accepted it.
struct TypePortLibelles {
  std::function<bool(uint32_t ressource)> AjouterLibelleClasse;
  std::function<bool(uint32_t ressource)> AjouterLibelleSalle;
};
void InstallerPortLibelles(TypePortLibelles port);
const TypePortLibelles& PortLibelles();

void InitialiserLibelleClasse(TypeLibelleXi& libelle);
void InitialiserLibelleSalle(TypeLibelleXi& libelle);
VT_ROUTINES_POSITION(LibelleClasse)
VT_ROUTINES_POSITION(LibelleSalle)
// The label of the current resource becomes current; true when it has one.
bool AllerAuLibelleDeClasseCourante();
bool AllerAuLibelleDeSalleCourante();
// The label's record number, 0 when the resource has none.
uint32_t NumeroLibelleDeClasse(uint32_t ressource);
uint32_t NumeroLibelleDeSalle(uint32_t ressource);
std::string NomCompletClasseCourante();
std::string NomCompletSalleCourante();
std::string NomCompletClasseDeRessource(uint32_t ressource);
std::string NomCompletSalleDeRessource(uint32_t ressource);
// After an import: an empty label for a resource of the right kind that is
// no default article and has none. Always 0.
uint32_t CreerLibelleClasseSiAbsent();
uint32_t CreerLibelleSalleSiAbsent(uint32_t ressource);

}  // namespace vt
