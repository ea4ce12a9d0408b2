// Objects through formatters: names, formats, serialisable objects and the
// exceptions that travel.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/serialisation/FormateurBinaire.h"
#include "foundation/serialisation/Formats.h"
#include "foundation/serialisation/IdentificationReseau.h"
#include "foundation/serialisation/Serializable.h"
#include "foundation/values/Tableaux.h"

namespace vt {
namespace {

// Builds the bytes a formatter writes for a string: a four-byte length in the machine's own byte
// order, then the text without a terminator. On a little-endian machine "NIL" becomes 03 00 00 00
// followed by its three letters. The length counts bytes, not characters, so accented text has to
// be given already in the stream's code page.
std::string Chaine(std::string_view texte) {
  std::string s(4, '\0');
  uint32_t n = uint32_t(texte.size());
  std::memcpy(s.data(), &n, 4);
  return s + std::string(texte);
}

// Owns one formatter for the length of a test and lets the test write, look at the bytes, then
// read them back from the same stream. The static_cast in Ecrit is unchecked, so it relies on a
// default-made formatter working on a TMemoryStream.
struct Binaire {
  TBinaryFormatter* f = Nouveau<TBinaryFormatter>();
  ~Binaire() { Detruire(f); }
  std::string Ecrit() { return static_cast<TMemoryStream*>(f->Flux())->Octets(); }
  IFormatter& Relire() {
    // Writing leaves the position after the last byte, so a read without this rewind would start
    // past the data.
    f->Flux()->SetPosition(0);
    return *f;
  }
};

class TResultatEssai : public TSerializable {
  VT_CLASSE(TResultatEssai, TSerializable)
  VT_PROPRIETES(prop::String("LeMessage", 0), prop::Booleen("Erreur", 1))
 public:
  using TSerializable::TSerializable;
};

class TUnEntier : public TSerializable {
  VT_CLASSE(TUnEntier, TSerializable)
  VT_PROPRIETES(prop::Integer("X", 0))
 public:
  using TSerializable::TSerializable;
};

// A constructor that sets its property before the subclass adds its own.
class TAvecDefaut : public TSerializable {
  VT_CLASSE(TAvecDefaut, TSerializable)
  VT_PROPRIETES(prop::Cardinal("Base", 0))
 public:
  explicit TAvecDefaut(bool collecte = false, bool libererAZero = false, IInterface* controleur = nullptr)
      : TSerializable(collecte, libererAZero, controleur) {
    // While this body runs the object's dynamic type is still TAvecDefaut, even when a subclass is
    // being built, so a virtual call made from here cannot see the subclass's properties. The
    // value 12 has to survive the arrival of those properties.
    SetCardinal(0, 12);
  }
};
// Property indexes continue those of the parent: 0 is the inherited Base, so the new ones start at
// 1.
class TAvecDefautEtPlus : public TAvecDefaut {
  VT_CLASSE(TAvecDefautEtPlus, TAvecDefaut)
  VT_PROPRIETES(prop::String("Plus", 1), prop::Objet<TArrayOfNumero>("Numeros", 2))
 public:
  using TAvecDefaut::TAvecDefaut;
};

// Names a property type that is registered nowhere. The class itself compiles and can be named;
// only creating an instance brings the error out.
class TMalDeclare : public TSerializable {
  VT_CLASSE(TMalDeclare, TSerializable)
  VT_PROPRIETES(prop::Type("Drole", 0, tkRecord, "TypeInconnuDeVeltaro"))
 public:
  using TSerializable::TSerializable;
};

TEST(Formats, NilAndNonSerialisableObjects) {
  Binaire b;
  // A null object is written as the name NIL alone, with no flag or content after it, and that
  // name reads back as nullptr.
  b.f->EcrireObjet(nullptr, ClasseFormat<TFSComplet>());
  EXPECT_EQ(b.Ecrit(), Chaine("NIL"));
  EXPECT_EQ(b.Relire().LireObjet(nullptr), nullptr);

  Binaire rien;
  IPtr<IInterface> simple(Nouveau<TObjetInterfacable>(nullptr, true));
  rien.f->EcrireObjet(simple.get(), nullptr);
  TObject* sansInterface = Nouveau<TObject>();
  // Neither a simple interfaced object nor a plain TObject puts a single byte in the stream, not
  // even a name. Writing does not take the object either, which is why the test destroys it
  // itself.
  rien.f->EcrireInstance(sansInterface, nullptr);
  Detruire(sansInterface);
  EXPECT_EQ(rien.Ecrit(), "");
}

TEST(Formats, UnknownNamesRaiseWithTheName) {
  auto lire = [](const std::string& octets) {
    TBinaryFormatter* f = Nouveau<TBinaryFormatter>(new TMemoryStream(octets), nullptr, true);
    try {
      f->LireObjet(nullptr);
    } catch (...) {
      // The formatter is a raw pointer, so it is destroyed on both ways out; the bare throw passes
      // the original exception on with its type and message intact.
      Detruire(f);
      throw;
    }
    Detruire(f);
  };
  try {
    // The stream ends right after the name, so the expected message also shows that the name is
    // resolved before anything more is read.
    lire(Chaine("TCLASSEQUINEXISTEPAS"));
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Les méta-informations de nom \"TCLASSEQUINEXISTEPAS\" sont incomplètes ou manquantes.");
  }
  // A known name without factory gives nil; a value type is no class.
  TMethodesCardinal::MetaInfo();
  Binaire b;
  b.f->EcrireString("CARDINAL");
  b.f->EcrireString("cardinal");
  // Starts as a real class so that the nullptr found at the end can only have been put there by
  // LireClasse.
  TClass classe = &TObject::ReferenceClasse();
  EXPECT_EQ(b.Relire().LireObjet(nullptr), nullptr);
  // Continues where LireObjet stopped, on the second string. The 12 matches that string's size, 4
  // length bytes plus 8 letters, and the lower-case spelling is accepted like the upper-case one.
  EXPECT_EQ(b.f->LireClasse(classe), 12);
  EXPECT_EQ(classe, nullptr);
}

TEST(Serializable, PropertiesBecomeNamedParametersInOrder) {
  auto* r = Nouveau<TResultatEssai>();
  ASSERT_EQ(r->Parametres().size(), 2u);
  EXPECT_EQ(r->Parametres()[0]->ClassName(), "TParametreString");
  EXPECT_EQ(r->Parametres()[0]->Nom, "LeMessage");
  EXPECT_EQ(r->Parametres()[1]->ClassName(), "TParametreBooleen");
  EXPECT_EQ(r->Parametres()[1]->Nom, "Erreur");
  EXPECT_THROW(r->GetInteger(0), EInvalidCast);
  // Two properties give indexes 0 and 1, so 2 is the first one out of range. A wrong type and a
  // wrong index raise different exceptions.
  EXPECT_THROW(r->GetString(2), ERangeError);
  Detruire(r);
}

TEST(Serializable, ConstructorsThatSetPropertiesKeepThemInTheFinalClass) {
  auto* o = Nouveau<TAvecDefautEtPlus>();
  ASSERT_EQ(o->Parametres().size(), 3u);
  EXPECT_EQ(o->GetCardinal(0), 12u);
  EXPECT_EQ(o->Parametres()[1]->Nom, "Plus");
  EXPECT_EQ(o->Parametres()[2]->ClassName(), "TParametreObject");
  Detruire(o);
}

TEST(Serializable, WrittenAndReadBackWithTheSameValues) {
  auto* r = Nouveau<TResultatEssai>(true);
  r->SetString(0, "Échec à l'ouverture");
  r->SetBooleen(1, true);
  Binaire b;
  b.f->EcrireObjet(r->Identite(), ClasseFormat<TFSComplet>());
  // Destroyed before the reading, so everything checked below comes from the stream.
  Detruire(r);

  TObject* lu = b.Relire().LireObjet(ClasseFormat<TFSComplet>());
  auto* relu = dynamic_cast<TResultatEssai*>(lu);
  ASSERT_NE(relu, nullptr);
  EXPECT_EQ(relu->GetString(0), "Échec à l'ouverture");
  EXPECT_TRUE(relu->GetBooleen(1));
  EXPECT_TRUE(relu->Collecte());  // as written
  EXPECT_FALSE(relu->LibererAZero());
  // The count goes from 0 to 1 and back to 0. As LibererAZero is false this does not destroy the
  // object, and the Detruire that follows is the one that frees it.
  relu->_AddRef();
  EXPECT_EQ(relu->_Release(), 0);  // still there: the reader owns it
  Detruire(relu);
}

TEST(Serializable, StreamLayoutCompleteAndElements) {
  auto* o = Nouveau<TUnEntier>();
  o->SetInteger(0, 5);
  // The tag is given a value of its own because only the complete format carries it: 7 must show
  // in one stream and be absent from the other.
  o->Parametres()[0]->Etiquette = 7;
  Binaire complet, elements;
  complet.f->EcrireObjet(o->Identite(), ClasseFormat<TFSComplet>());
  elements.f->EcrireObjet(o->Identite(), ClasseFormat<TFSElements>());
  Detruire(o);
  // Name, collect flag, then the parameter: its collect flag, name, ownership
  // flag, tag and value; with TFSElements the value alone.
  const std::string entier5("\x05\0\0\0", 4), etiquette7("\x07\0\0\0", 4);
  // Here that makes 13 bytes of class name, 1 flag, 1 flag, 5 bytes for "X", 1 flag, 4 of tag and
  // 4 of value, 29 in all, against 18 with TFSElements. The expected numbers are built with an
  // explicit length of 4, since a plain literal would stop at its first zero byte.
  EXPECT_EQ(complet.Ecrit(), Chaine("TUNENTIER") + '\0' + '\0' + Chaine("X") + '\0' + etiquette7 + entier5);
  EXPECT_EQ(elements.Ecrit(), Chaine("TUNENTIER") + '\0' + entier5);

  // Nothing in these bytes says which format wrote them, so the reader has to be given the same
  // one.
  TObject* lu = elements.Relire().LireObjet(ClasseFormat<TFSElements>());
  EXPECT_EQ(static_cast<TUnEntier*>(lu)->GetInteger(0), 5);
  Detruire(lu);
}

TEST(Serializable, AnUnknownPropertyTypeFailsAtCreationNamingTheType) {
  // Tried twice because a first failed creation must not leave the class looking complete: the
  // second attempt has to fail with the same message.
  for (int essai = 0; essai < 2; ++essai) {
    try {
      Nouveau<TMalDeclare>();
      FAIL();
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(),
                "Les méta-informations de nom \"TYPEINCONNUDEVELTARO\" sont incomplètes ou manquantes.");
    }
  }
}

TEST(Serializable, TraceText) {
  auto* r = Nouveau<TResultatEssai>();
  r->SetString(0, "abc");
  TTraceurTexte traceur;
  const std::string texte = r->Tracer(0, &traceur);
  // rfind with position 0 can only match at the very start, so this tests a prefix without
  // searching the rest.
  EXPECT_EQ(texte.rfind("TResultatEssai\r\n", 0), 0u) << texte;
  EXPECT_NE(texte.find("TParametreString\r\n"), std::string::npos);
  EXPECT_NE(texte.find("Valeur = abc\r\n"), std::string::npos);
  EXPECT_NE(texte.find("Valeur = FALSE\r\n"), std::string::npos);
  EXPECT_EQ(texte.find("LeMessage"), std::string::npos);  // a parameter's name is not traced
  // Each level opened for a nested object must have been closed again, or the next trace by the
  // same tracer would start indented.
  EXPECT_EQ(traceur.Niveau(), 0);
  r->SetTraceActive(false);
  EXPECT_EQ(r->EnTexte(), "");
  Detruire(r);
}

TEST(ExceptionSerialisable, CarriesItsMessage) {
  Binaire b;
  EExceptionSerialisable e("Service non recensé");
  b.f->EcrireObjet(e.Identite(), nullptr);
  // The message follows the class name directly, without a collect flag. Its length prefix is 19,
  // one byte for each character, although the UTF-8 source text takes 20 because of the accent;
  // reading converts it back.
  EXPECT_EQ(b.Ecrit(), Chaine("EEXCEPTIONSERIALISABLE") + Chaine("Service non recens\xE9"));  // 1252 bytes
  TObject* lu = b.Relire().LireObjet(nullptr);
  auto* relue = dynamic_cast<EExceptionSerialisable*>(lu);
  ASSERT_NE(relue, nullptr);
  EXPECT_EQ(relue->Message(), "Service non recensé");
  Detruire(lu);
}

// ---- Network objects by reference --------------------------------------------------------

class TObjetReseauEssai : public TObjetSerialisable,
                          public IIdentiteReseau,
                          public ISerialisationObjetParReference,
                          public ISerialisationContenuObjet {
  VT_CLASSE(TObjetReseauEssai, TObjetSerialisable)
  VT_INTERFACES(IIdentiteReseau, ISerialisationObjetParReference, ISerialisationContenuObjet)
 public:
  explicit TObjetReseauEssai(bool collecte = false, bool libererAZero = false, IInterface* controleur = nullptr)
      : TObjetSerialisable(collecte, libererAZero, controleur) {
    // Every construction registers, including the one made by the factory during a read. That is
    // why reading by reference can meet two objects for one identifier and has to settle on one.
    TGestionnaireIdentificationReseau::Enregistrer(this);
    ++vivants;
  }
  ~TObjetReseauEssai() override {
    // Leaving the register here keeps Chercher from returning a destroyed object.
    TGestionnaireIdentificationReseau::Desenregistrer(this);
    --vivants;
  }
  void Identifiant(TGUID& id) override { id = id_; }
  void DefinirIdentifiant(const TGUID& id) override { id_ = id; }
  void EcrireReference(IFormatter* f, TClasseFormat) override { f->EcrireGuid(id_); }
  // Replaces the identifier only; valeur belongs to the content methods and is not touched.
  void LireReference(IFormatter* f, TClasseFormat) override {
    TGUID id;
    f->LireGuid(id);
    id_ = id;
  }
  void EcrireContenuObjet(IFormatter* f, TClasseFormat) override { f->EcrireInteger(valeur); }
  void LireContenuObjet(IFormatter* f, TClasseFormat) override { f->LireInteger(valeur); }

  int32_t valeur = 0;
  // Counts living instances, which lets a test see that an object made during a read was destroyed
  // again.
  static inline int vivants = 0;

 private:
  TGUID id_;
};

TEST(Formats, ByReferenceReadingFindsTheRegisteredObject) {
  TObjetReseauEssai::ReferenceClasse().CompleterMetaInfo();
  auto* existant = Nouveau<TObjetReseauEssai>();
  TGUID id;
  existant->Identifiant(id);
  ASSERT_FALSE(id.EstNul());
  EXPECT_EQ(TGestionnaireIdentificationReseau::Chercher(id), existant);

  Binaire b;
  existant->valeur = 41;
  b.f->EcrireObjet(InterfaceObjet(existant), ClasseFormat<TFSContenuObjet>());
  // Cleared after writing, so the 41 expected later can only come from the stream.
  existant->valeur = 0;
  const int avant = TObjetReseauEssai::vivants;
  TObject* lu = b.Relire().LireObjet(ClasseFormat<TFSContenuObjet>());
  EXPECT_EQ(lu, existant);  // the object made by the factory gave way to it
  EXPECT_EQ(TObjetReseauEssai::vivants, avant);
  EXPECT_EQ(existant->valeur, 41);  // the content went into the registered object
  EXPECT_EQ(TGestionnaireIdentificationReseau::Chercher(id), existant);

  // Unknown on this side: the new object stands for the remote one.
  Binaire inconnu;
  const TGUID autre = GuidDe("{11111111-2222-3333-4444-555555555555}");
  // Composed by hand: a reference is the class name followed by the identifier, with no flag
  // between them.
  inconnu.f->EcrireString("TOBJETRESEAUESSAI");
  inconnu.f->EcrireGuid(autre);
  TObject* nouveau = inconnu.Relire().LireObjet(ClasseFormat<TFSObjetParReference>());
  ASSERT_NE(nouveau, nullptr);
  EXPECT_NE(nouveau, existant);
  EXPECT_EQ(TGestionnaireIdentificationReseau::Chercher(autre), nouveau);
  Detruire(nouveau);
  EXPECT_EQ(TGestionnaireIdentificationReseau::Chercher(autre), nullptr);
  Detruire(existant);
  EXPECT_EQ(TGestionnaireIdentificationReseau::Chercher(id), nullptr);
}

TEST(Formats, ElementsAndTraceFallBackOrLeaveAlone) {
  // A class without IValeurSerialisable is written whole by TFSElements;
  // reading with TFSTraceInfoInvocation leaves object and stream untouched.
  auto* x = Nouveau<TObjetReseauEssai>();
  Binaire complet, elements;
  complet.f->EcrireObjet(InterfaceObjet(x), ClasseFormat<TFSComplet>());
  elements.f->EcrireObjet(InterfaceObjet(x), ClasseFormat<TFSElements>());
  EXPECT_EQ(elements.Ecrit(), complet.Ecrit());
  elements.f->Flux()->SetPosition(0);
  // Called at position 0 with a full stream ahead, so reading even one byte would show in the
  // position.
  ClasseFormat<TFSTraceInfoInvocation>()->Lire(InterfaceObjet(x), elements.f);
  EXPECT_EQ(elements.f->Flux()->Position(), 0);
  Detruire(x);
}

TEST(Formats, DeeplyNestedObjectsAreRefused) {
  // Arrays of objects nested deeper than readers accept: an error, not an
  // exhausted stack, and nothing left behind.
  TArrayOfObject* racine = TArrayOfObject::CreateAvecTaille(0, 100);
  // Each array owns the one it contains, so destroying the root takes down the whole chain.
  racine->LibererElements = true;
  TArrayOfObject* courant = racine;
  // With the root this gives ProfondeurObjetsMax + 11 levels, safely past the limit. Writing them
  // must succeed, as the refusal is expected only from the read.
  for (int i = 0; i < TCustomFormatter::ProfondeurObjetsMax + 10; ++i) {
    TArrayOfObject* enfant = TArrayOfObject::CreateAvecTaille(0, 100);
    enfant->LibererElements = true;
    courant->Ajouter(enfant);
    courant = enfant;
  }
  Binaire b;
  b.f->EcrireObjet(racine->Identite(), nullptr);
  Detruire(racine);
  b.Relire();
  b.f->LeverExceptions = true;
  EXPECT_THROW(b.f->LireObjet(nullptr), EReadError);
}

}  // namespace
}  // namespace vt
