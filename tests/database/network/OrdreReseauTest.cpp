/*
 * Checks how network orders are sent, answered and serialised. Envoyer passes the order to a
 * behaviour, either the one given or, for null, the one of its interlocutor; the behaviour may
 * call Traiter, whose result is returned and kept in the order. The test classes count the calls
 * to Traiter and return a preset answer, which shows whether an order was really handled. The
 * requests and responses are compared through a binary formatter writing to memory.
 */
#include "database/network/OrdreReseau.h"

#include <gtest/gtest.h>

#include "foundation/serialisation/FormateurBinaire.h"
#include "foundation/serialisation/Formats.h"

namespace vt {
namespace {

// Works for plain orders and commands alike. `Reponse` is empty unless a test sets it, so an
// untouched order answers with an empty result.
template <class Base>
class TTravailEssai : public Base {
 public:
  using Base::Base;
  IPtr<IResultat> Traiter() override {
    ++Traitements;
    return Reponse;
  }
  IPtr<IResultat> Reponse;
  int Traitements = 0;
};

class TOrdreEssai : public TTravailEssai<TOrdreReseau> {
  VT_CLASSE(TOrdreEssai, TOrdreReseau)
 public:
  using TTravailEssai::TTravailEssai;
};

class TCommandeEssai : public TTravailEssai<TCommandeReseau> {
  VT_CLASSE(TCommandeEssai, TCommandeReseau)
 public:
  using TTravailEssai::TTravailEssai;
};

// Returns the raw bytes of the request. The cast is unchecked and relies on the formatter writing
// to a TMemoryStream.
std::string Requete(TOrdreReseau& ordre) {
  TPossede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>());
  ordre.EcrireRequete(f.get(), ClasseFormat<TFSModeRequete>());
  return static_cast<TMemoryStream*>(f->Flux())->Octets();
}

TEST(OrdreReseau, SansComportementLOrdreVaAuComportementDeSonInterlocuteur) {
  TPossede<TOrdreEssai> ordre(Nouveau<TOrdreEssai>(nullptr));
  // A null interlocutor given at construction is replaced by the local one.
  ASSERT_EQ(ordre->Interlocuteur(), TGestionnaireInterlocuteurs::InterlocuteurLocal());
  ordre->Reponse = NouvelleErreur("fait");
  IPtr<IResultat> r = ordre->Envoyer(nullptr);
  EXPECT_EQ(ordre->Traitements, 1);
  EXPECT_EQ(r, ordre->Reponse);
  EXPECT_EQ(ordre->ResultatTraiter(), ordre->Reponse);

  // An interlocutor without behaviour: nothing is sent.
  TPossede<TInterlocuteur> muet(Nouveau<TInterlocuteur>());
  // `perdu` is declared after `muet` and so is destroyed first, while its interlocutor still
  // exists.
  TPossede<TOrdreEssai> perdu(Nouveau<TOrdreEssai>(muet.get()));
  EXPECT_FALSE(perdu->Envoyer(nullptr));
  EXPECT_EQ(perdu->Traitements, 0);
}

TEST(OrdreReseau, UneCommandeEnvoyeeEnSynchroneLeDitDansSaRequete) {
  TPossede<TCommandeEssai> commande(Nouveau<TCommandeEssai>());
  EXPECT_EQ(commande->Synchrone, 0);
  EXPECT_EQ(Requete(*commande), std::string(1, '\0'));
  // The result is empty because no `Reponse` was set, not because sending failed: Traiter ran
  // once. Sending also changes the request byte from 0 to 1.
  EXPECT_FALSE(commande->Envoyer(ComportementDe<TComportementSynchrone>()));
  EXPECT_EQ(commande->Traitements, 1);
  EXPECT_EQ(Requete(*commande), std::string(1, '\1'));
}

TEST(OrdreReseau, LesComportementsSansPreneurRepondentUneErreur) {
  TPossede<TOrdreEssai> ordre(Nouveau<TOrdreEssai>(nullptr));
  // A behaviour that the interlocutor does not implement yields an error result instead of an
  // exception, and Traiter is not reached.
  IPtr<IResultat> asynchrone = ordre->Envoyer(ComportementDe<TComportementAsynchrone>());
  ASSERT_TRUE(asynchrone && asynchrone->EstErreur());
  EXPECT_EQ(asynchrone->Message(),
            "Le comportement client serveur TComportementAsynchrone n'est pas implémenté par la classe TInterlocuteurLocal");
  EXPECT_EQ(ordre->Traitements, 0);

  TMemoryStream pasUnOrdre;
  IPtr<IResultat> local = ComportementDe<TComportementLocal>()->Executer(&pasUnOrdre, nullptr, 0);
  ASSERT_TRUE(local);
  EXPECT_EQ(local->Message(), "L'objet de classe TMemoryStream n'est pas un TOrdreReseau");
}

TEST(OrdreReseau, LaRequeteEstUnOctetEtLaReponseLeResultat) {
  TPossede<TOrdreEssai> ordre(Nouveau<TOrdreEssai>(nullptr));
  // A plain order writes 1 even before it is sent, whereas an unsent command writes 0.
  EXPECT_EQ(Requete(*ordre), std::string(1, '\1'));
  ordre->Reponse = NouvelleErreur("refusé");
  ordre->Envoyer(nullptr);

  TPossede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>());
  ordre->EcrireReponse(f.get(), ClasseFormat<TFSModeReponse>());
  // Writing left the position at the end, so the stream is rewound before it is read. The check on
  // `Restant` then proves that the reader consumes exactly what was written.
  f->Flux()->SetPosition(0);
  TPossede<TOrdreEssai> relu(Nouveau<TOrdreEssai>(nullptr));
  relu->LireReponse(f.get(), ClasseFormat<TFSModeReponse>());
  EXPECT_EQ(f->Flux()->Restant(), 0);
  ASSERT_TRUE(relu->ResultatTraiter());
  EXPECT_EQ(relu->ResultatTraiter()->Message(), "refusé");
  // The result read back lives on after the order.
  IPtr<IResultat> garde = relu->ResultatTraiter();
  // `garde` holds its own counted reference, which keeps the result alive once the order is
  // destroyed.
  relu.reset();
  EXPECT_EQ(garde->Message(), "refusé");
}

}  // namespace
}  // namespace vt
