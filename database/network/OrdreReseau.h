#pragma once
// Network orders: serialisable objects that carry one task of work to
// another party (a journalled modification, a batch of notifications, an
// exception to raise, a service invocation). An order writes itself as a
// request and as an answer, and does its work in Traiter on the side that
// receives it.
//
// An order is sent through a behaviour chosen per call, which hands it to an
// interlocutor, the object that stands for the other party. This edition has
// one interlocutor, the local one: the local behaviour runs the order at once
// in the caller's thread, the synchronous behaviour hands it to the local
// interlocutor, which runs it at once too, and the asynchronous behaviour,
// which needs a networked peer, answers an error.
//
// Request: one byte, 1 when the sender waits for the answer, then every
// published property the order puts in its request (none here), each as its
// parameter in the caller's format; descendants append their own fields.
// Answer: ResultatTraiter, the result of the processing, likewise.

#include <array>
#include <cstdint>
#include <vector>

#include "database/model/Possede.h"
#include "foundation/serialisation/Serializable.h"
#include "foundation/services/Resultat.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(OrdreReseau_RS_PasUnOrdre_S, "L'objet de classe %s n'est pas un TOrdreReseau")
VT_TEXTE(OrdreReseau_RS_MecanismeObsolete,
         "Méchanisme de traitement des ordres réseau devenu obsolète : l'ordre doit être confié à un interlocuteur")
VT_TEXTE(OrdreReseau_RS_ComportementNonImplemente_SS,
         "Le comportement client serveur %s n'est pas implémenté par la classe %s")

class TOrdreReseau;
class TInterlocuteur;
class TClasseComportementCS;
// A behaviour is used as its class.
using TComportement = const TClasseComportementCS*;

// The processing of an order on this side.
struct ITraitementLocalOrdre : IInterface {
  VT_INTERFACE(ITraitementLocalOrdre, "{0246B55D-6102-444E-8E2E-95A8878A42D8}")
  virtual IPtr<IResultat> TraiterLocalement() = 0;
};

// Answered by an interlocutor that processes orders while the sender waits.
struct ITraitementOrdreSynchrone : IInterface {
  VT_INTERFACE(ITraitementOrdreSynchrone, "{7EAF4D05-6B5B-40D5-861F-68D9284AB3D4}")
  virtual IPtr<IResultat> TraiterOrdre(TOrdreReseau* ordre, uint32_t options) = 0;
};

// Answered by a networked peer that processes orders later; nothing in this
// edition does.
struct ITraitementOrdreAsynchrone : IInterface {
  VT_INTERFACE(ITraitementOrdreAsynchrone, "{9DEFDC46-07BB-4B20-8E9F-6CD7A12DB6FB}")
  virtual IPtr<IResultat> TraiterOrdre(TOrdreReseau* ordre, uint32_t options) = 0;
};

// ---- Orders -----------------------------------------------------------------------

class TClasseOrdreReseau : public TClasseSerializable {
 public:
  using TClasseSerializable::TClasseSerializable;
  // An order read from a stream is made by TInstanciateurOrdreReseau.
  void EnregistrerInstanciateurs(IMetaInfo* meta) const override;
};

class TOrdreReseau : public TSerializable,
                     public ITraitementLocalOrdre,
                     public ISerialisationRequete,
                     public ISerialisationReponse {
  VT_CLASSE(TOrdreReseau, TSerializable)
  VT_INTERFACES(ITraitementLocalOrdre, ISerialisationRequete, ISerialisationReponse)
  VT_PROPRIETES(prop::Objet<TResultat>("ResultatTraiter", 0))
 public:
  using Metaclasse = TClasseOrdreReseau;
  template <class T>
  struct ImplMetaclasse : ImplClasseSerialisable<T, Metaclasse> {
    using ImplClasseSerialisable<T, Metaclasse>::ImplClasseSerialisable;
  };

  // An order of a sender: a temporary object, for that interlocutor (the
  // default one when nil).
  explicit TOrdreReseau(TInterlocuteur* interlocuteur);
  // The virtual constructor of readers: the default interlocutor.
  TOrdreReseau(bool collecte, bool libererAZero, IInterface* controleur);
  // Out of line: inline, every unit that names an order class compiled it again.
  ~TOrdreReseau() override;

  // The work; its result, nil for a success.
  virtual IPtr<IResultat> Traiter() = 0;
  // Whether the published property of that index is in the request / the answer.
  virtual bool EstDansRequete(int32_t index) { return index != 0; }
  virtual bool EstDansReponse(int32_t index) { return index == 0; }
  void EcrireRequete(IFormatter* formateur, TClasseFormat format) override;
  void LireRequete(IFormatter* formateur, TClasseFormat format) override;
  void EcrireReponse(IFormatter* formateur, TClasseFormat format) override;
  void LireReponse(IFormatter* formateur, TClasseFormat format) override;
  virtual void AvantTraiter() {}
  virtual void ApresTraiter() {}
  // Further work that some orders give; nil here.
  virtual IPtr<IResultat> TraiterAnnexe() { return nullptr; }

  // Sends the order through the behaviour given (else the interlocutor's);
  // nil and nothing done when there is none. Failures of sending are
  // answered as errors, never raised.
  IPtr<IResultat> Envoyer(TComportement comportement, uint32_t options = 0);
  // AvantTraiter, Traiter (its result kept as ResultatTraiter), ApresTraiter.
  // An exception of Traiter passes, ResultatTraiter keeping its value.
  IPtr<IResultat> TraiterLocalement() override;
  // The behaviour given, else the interlocutor's, else nil.
  TComportement Comportement(TComportement comportement) const;

  TInterlocuteur* Interlocuteur() const noexcept { return interlocuteur_; }
  IPtr<IResultat> ResultatTraiter() const { return ResultatPropriete(0); }
  void DefinirResultatTraiter(IPtr<IResultat> resultat) { DefinirResultatPropriete(0, std::move(resultat)); }
  // A published property whose class is a result holds it through a counted
  // reference: its parameter mirrors the reference and never owns the result.
  bool EstProprieteResultat(int32_t index) const;
  IPtr<IResultat> ResultatPropriete(int32_t index) const;
  void DefinirResultatPropriete(int32_t index, IPtr<IResultat> resultat);

  // 1 when the sender waits for an answer; 0 for a command.
  uint8_t Synchrone = 1;
  // What the request says: Synchrone, or 1 when sent through the
  // synchronous behaviour.
  uint8_t SynchroneEffectif = 1;

 protected:
  // The parameters of the properties the predicate accepts, in order.
  template <class Predicat>
  void EcrireProprietes(IFormatter* formateur, TClasseFormat format, Predicat accepte);
  template <class Predicat>
  void LireProprietes(IFormatter* formateur, TClasseFormat format, Predicat accepte);

 private:
  TInterlocuteur* interlocuteur_;
  std::vector<IPtr<IResultat>> resultats_;
};

// Makes an order with no interlocutor (the default one applies), owned by
// its reader.
class TInstanciateurOrdreReseau : public TInstanciateurObjetSerialisable {
  VT_CLASSE(TInstanciateurOrdreReseau, TInstanciateurObjetSerialisable)
 public:
  using TInstanciateurObjetSerialisable::TInstanciateurObjetSerialisable;
};

// An order that waits for no answer.
class TCommandeReseau : public TOrdreReseau {
  VT_CLASSE(TCommandeReseau, TOrdreReseau)
 public:
  // For the interlocutor of commands (slot 1), the default one when empty.
  TCommandeReseau();
  explicit TCommandeReseau(TInterlocuteur* interlocuteur);
  TCommandeReseau(bool collecte, bool libererAZero, IInterface* controleur);
};

// A command that notifies the other clients of a change.
class TNotificationReseau : public TCommandeReseau {
  VT_CLASSE(TNotificationReseau, TCommandeReseau)
 public:
  using TCommandeReseau::TCommandeReseau;
};

// ---- Behaviours -----------------------------------------------------------------------

class TClasseComportementCS : public TClasseObjet {
 public:
  using TClasseObjet::TClasseObjet;
  // Sends the order (any object) to the interlocutor; the answer or an error.
  virtual IPtr<IResultat> Executer(TObject* ordre, TInterlocuteur* interlocuteur, uint32_t options) const = 0;
};

class TComportementCS : public TObjetInterfacable {
  VT_CLASSE(TComportementCS, TObjetInterfacable)
 public:
  using Metaclasse = TClasseComportementCS;
  template <class T>
  struct ImplMetaclasse : Metaclasse {
    using Metaclasse::Metaclasse;
    IPtr<IResultat> Executer(TObject* ordre, TInterlocuteur* interlocuteur, uint32_t options) const override {
      return T::Executer(*this, ordre, interlocuteur, options);
    }
  };
  static IPtr<IResultat> Executer(const TClasseComportementCS&, TObject*, TInterlocuteur*, uint32_t) {
    return nullptr;
  }
};

// Runs the order at once.
class TComportementLocal : public TComportementCS {
  VT_CLASSE(TComportementLocal, TComportementCS)
 public:
  static IPtr<IResultat> Executer(const TClasseComportementCS&, TObject* ordre, TInterlocuteur*, uint32_t);
};

// Hands the order to an interlocutor that answers ITraitementOrdreSynchrone.
class TComportementSynchrone : public TComportementCS {
  VT_CLASSE(TComportementSynchrone, TComportementCS)
 public:
  static IPtr<IResultat> Executer(const TClasseComportementCS& soi, TObject* ordre, TInterlocuteur* interlocuteur,
                                  uint32_t options);
};

// Hands the order to an interlocutor that answers ITraitementOrdreAsynchrone.
class TComportementAsynchrone : public TComportementCS {
  VT_CLASSE(TComportementAsynchrone, TComportementCS)
 public:
  static IPtr<IResultat> Executer(const TClasseComportementCS& soi, TObject* ordre, TInterlocuteur* interlocuteur,
                                  uint32_t options);
};

template <class C>
TComportement ComportementDe() {
  return &C::ReferenceClasse();
}

// ---- Interlocutors ----------------------------------------------------------------------

class TInterlocuteur : public TObjetInterfacable {
  VT_CLASSE(TInterlocuteur, TObjetInterfacable)
 public:
  explicit TInterlocuteur(TComportement comportement = nullptr) : Comportement(comportement) {}
  TComportement Comportement;
};

// This program itself: orders run here, at once.
class TInterlocuteurLocal : public TInterlocuteur, public ITraitementOrdreSynchrone {
  VT_CLASSE(TInterlocuteurLocal, TInterlocuteur)
  VT_INTERFACES(ITraitementOrdreSynchrone)
 public:
  TInterlocuteurLocal() : TInterlocuteur(ComportementDe<TComportementLocal>()) {}
  IPtr<IResultat> TraiterOrdre(TOrdreReseau* ordre, uint32_t options) override;
};

// The interlocutors by slot: 0 the local one, made when first asked; 1 the
// interlocutor of commands and notification batches; 3 the server link of a
// client base. Slots 1 to 4 belong to networked peers and stay empty in this
// edition. The slots own their interlocutors until the program ends.
class TGestionnaireInterlocuteurs : public TClasseFinalisable {
  VT_CLASSE(TGestionnaireInterlocuteurs, TClasseFinalisable)
 public:
  static constexpr int32_t NombreInterlocuteurs = 5;
  static constexpr int32_t IndexLocal = 0;
  static constexpr int32_t IndexCommandes = 1;
  static constexpr int32_t IndexServeur = 3;

  // Nil for an empty slot or one out of range.
  static TInterlocuteur* Interlocuteur(int32_t index);
  // The slot takes the interlocutor, freeing the one it held.
  static void DefinirInterlocuteur(int32_t index, TInterlocuteur* interlocuteur);
  static TInterlocuteur* InterlocuteurLocal() { return Interlocuteur(IndexLocal); }
  // The server link when there is one, else the local interlocutor.
  static TInterlocuteur* InterlocuteurParDefaut();
  static void Finaliser();
};

}  // namespace vt
