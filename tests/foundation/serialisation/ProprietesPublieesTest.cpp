/*
 * Checks the list of published properties built from a class reference: one entry per index, in
 * index order, with type name, kind, stored flag and class. It then checks the text that an entry
 * gives when traced.
 */
#include "foundation/serialisation/ProprietesPubliees.h"

#include <gtest/gtest.h>

#include <memory>

namespace vt {
namespace {

// Lets unique_ptr end objects through Detruire, the counterpart of Nouveau, instead of a plain
// delete.
struct Detruit {
  void operator()(TObject* o) const { Detruire(o); }
};
using Liste = std::unique_ptr<TListeProprietesPubliees, Detruit>;

class TAvecTrou : public TObject {
  // Index 2 is left out on purpose, to see what the list puts in a gap.
  VT_CLASSE(TAvecTrou, TObject)
  VT_PROPRIETES(prop::Integer("Zero", 0), prop::String("Un", 1, /*stocke*/ false),
                prop::Objet<TArrayOfNumero>("Trois", 3))
};
class TSansPropriete : public TObject {
  VT_CLASSE(TSansPropriete, TObject)
};

TEST(ProprietesPubliees, PositionsFollowTheIndexSpecifiers) {
  Liste l(Nouveau<TListeProprietesPubliees>(&TAvecTrou::ReferenceClasse()));
  // The highest index, 3, plus one: the gap counts as an entry, though it has no name and an
  // unknown kind.
  ASSERT_EQ(l->GetNombreElements(), 4);
  struct Attendu {
    const char* libelle;
    const char* type;
    TypeGenreType genre;
    bool stocke;
    // TObject stands in for types that are not classes, so this is not nil even for the gap.
    TClass classe;
  };
  const Attendu attendus[] = {
      {"Zero", "INTEGER", tkInteger, true, &TObject::ReferenceClasse()},
      {"Un", "STRING", tkLString, false, &TObject::ReferenceClasse()},
      {"", "", tkUnknown, false, &TObject::ReferenceClasse()},  // the gap
      {"Trois", "TARRAYOFNUMERO", tkClass, true, &TArrayOfNumero::ReferenceClasse()},
  };
  for (int32_t i = 0; i < 4; ++i) {
    TProprietePubliee* p = l->Propriete(i);
    EXPECT_EQ(p->Libelle(), attendus[i].libelle) << i;
    EXPECT_EQ(p->NomDuType(), attendus[i].type) << i;
    EXPECT_EQ(p->Type(), attendus[i].genre) << i;
    EXPECT_EQ(p->Stocke(), attendus[i].stocke) << i;
    EXPECT_EQ(p->Classe(), attendus[i].classe) << i;
    EXPECT_EQ(p->Proprietaire(), &TAvecTrou::ReferenceClasse()) << i;
  }
  EXPECT_EQ(Liste(Nouveau<TListeProprietesPubliees>(&TSansPropriete::ReferenceClasse()))->GetNombreElements(), 0);
  // A nil class is accepted and gives an empty list, like a class without properties.
  EXPECT_EQ(Liste(Nouveau<TListeProprietesPubliees>(nullptr))->GetNombreElements(), 0);
}

TEST(ProprietesPubliees, TraceNamesTheKindAndTheClassOfClassTypes) {
  Liste l(Nouveau<TListeProprietesPubliees>(&TAvecTrou::ReferenceClasse()));
  TCustomTraceur t;
  // No Classe line for an integer; the property of a class type, traced below, has one.
  EXPECT_EQ(l->Propriete(0)->Tracer(0, &t),
            "TProprietePubliee\r\n  Libelle = Zero\r\n  NomDuType = INTEGER\r\n  Type = tkInteger\r\n");
  EXPECT_NE(l->Propriete(3)->Tracer(0, &t).find("  Classe = TArrayOfNumero\r\n"), std::string::npos);
  l->Propriete(0)->SetTraceActive(false);
  // Once its trace is switched off, an entry gives no text at all.
  EXPECT_EQ(l->Propriete(0)->EnTexte(), "");
}

}  // namespace
}  // namespace vt
