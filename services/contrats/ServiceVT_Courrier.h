/*
 * Declares two abstract interfaces for letter documents, one for the templates and one for the
 * sent letters that refer to them. Each sets its pure virtual methods beside a table that lists
 * the same methods and parameter names in the same order, so that a call can be described by
 * number and by name. The two meet only through a template number, given when a sent letter is
 * created and replaceable later. Creation hands back a number by reference, and later calls use it
 * to point at the record.
 */
#pragma once
// The contracts of letter templates and of sent letters. A document travels
// as a stream; a method that gives one back fills the stream its caller
// hands it (its former content replaced).

#include "services/contrats/Accesseurs.h"

namespace vt {

// Apart from the query by kind, the methods after Creer address templates by number, either one
// number or an array of them.
struct IServiceLettreType : IInvokable {
  VT_CONTRAT(IServiceLettreType, IInvokable, "{25F5010C-3DEE-44E6-8814-1A0086EB4679}")
  virtual IPtr<IResultat> Creer(const std::string& ANomDuFichier, TFluxSerialisable* AStream,
                                const std::string& ALibelle, int32_t ACategorie, int32_t ADestinataire,
                                TDateTime ADateCreation, bool AEstModifiable, bool AEstDefaut,
                                uint32_t& ANumeroCree) = 0;
  // Takes a name and no stream. The content has its own method, ModifierFichier, so replacing both
  // takes two calls.
  virtual IPtr<IResultat> ModifierNomFichier(uint32_t ANumeroLettreType, const std::string& ANomLettreType) = 0;
  // Stands for the single form and the array form of one change. The matching
  // VT_METHODES_MODIFICATION entry must keep the same place in the table.
  VT_MODIFICATION_ET_TABLEAU(ModifierEstDefaut, bool, const TCardinalDynArray&)
  virtual IPtr<IResultat> Supprimer(uint32_t ANumeroLettreType, bool AForcerSiParDefaut) = 0;
  // The stream is the source here and the destination in RecupererStreamFichier. Both use the same
  // pointer type, so only the choice of method sets the direction.
  virtual IPtr<IResultat> ModifierFichier(uint32_t ANumeroLettreType, TFluxSerialisable* AStream) = 0;
  virtual IPtr<IResultat> RecupererStreamFichier(uint32_t ANumeroLettreType, TFluxSerialisable* AStream) = 0;
  // Gives back numbers, not documents: a list of three templates takes three more calls to
  // RecupererStreamFichier to read their contents.
  virtual IPtr<IResultat> RecupererFichiersObsoletesDuGenre(uint32_t AGenre,
                                                            TCardinalDynArray& AListeLettresObsoletes) = 0;
  virtual IPtr<IResultat> RestaurerLettreModele(uint32_t ANumeroLettreType) = 0;
  // AOption is a single value beside the array, so it applies to the whole request and not to one
  // template.
  virtual IPtr<IResultat> RestaurerTableauModeles(const TCardinalDynArray& ATableauModelesTypes,
                                                  TypeOptionOperationTableau AOption) = 0;
  // Names pair with parameters by position: Creer has nine of each. A parameter added to a
  // declaration needs its name at the same rank here.
  VT_METHODES(VT_METHODE(Creer, "ANomDuFichier", "AStream", "ALibelle", "ACategorie", "ADestinataire",
                         "ADateCreation", "AEstModifiable", "AEstDefaut", "ANumeroCree"),
              VT_METHODE(ModifierNomFichier, "ANumeroLettreType", "ANomLettreType"),
              VT_METHODES_MODIFICATION(ModifierEstDefaut, "ANumeroLettreType", "AEstDefaut", "ATableauLettresType"),
              VT_METHODE(Supprimer, "ANumeroLettreType", "AForcerSiParDefaut"),
              VT_METHODE(ModifierFichier, "ANumeroLettreType", "AStream"),
              VT_METHODE(RecupererStreamFichier, "ANumeroLettreType", "AStream"),
              VT_METHODE(RecupererFichiersObsoletesDuGenre, "AGenre", "AListeLettresObsoletes"),
              VT_METHODE(RestaurerLettreModele, "ANumeroLettreType"),
              VT_METHODE(RestaurerTableauModeles, "ATableauModelesTypes", "AOption"))
};
VT_ACCESSEURS_SERVICE(LettreType)

struct IServiceCourrierEnvoye : IInvokable {
  // Numbering starts afresh, because the base is IInvokable and not the template contract: Creer
  // is 3 and ModifierLettreTypeTableau, the seventh method, is 9.
  VT_CONTRAT(IServiceCourrierEnvoye, IInvokable, "{38A4B43E-6D70-4341-9A53-C84DB226E520}")
  virtual IPtr<IResultat> Creer(const std::string& ANomDuFichier, TFluxSerialisable* AStream,
                                uint32_t ANumeroRessource, uint32_t ANumeroEleve, int32_t ADestinataire,
                                TDateTime ADate, const std::string& ACommentaire, uint32_t ANumeroLettreType,
                                uint32_t& ANumeroCree) = 0;
  virtual IPtr<IResultat> RecupererStreamFichier(uint32_t ANumeroCourrierEnvoye, TFluxSerialisable* AStream) = 0;
  virtual IPtr<IResultat> RecupererFichiersObsoletesDuGenre(uint32_t AGenre,
                                                            TCardinalDynArray& AListeLettresObsoletes) = 0;
  virtual IPtr<IResultat> Supprimer(uint32_t ANumeroCourrierEnvoye, bool AForcerSiParDefaut) = 0;
  // There is no AForcerSiParDefaut in this form; a caller that has to pass that flag goes letter
  // by letter through Supprimer.
  virtual IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauCourrierEnvoyes,
                                           TypeOptionOperationTableau AOption) = 0;
  virtual IPtr<IResultat> ModifierLettreType(uint32_t ANumeroCourrierEnvoye, uint32_t ANumeroLettreType) = 0;
  // One template number serves the whole array: letters 4, 7 and 9 with template 2 ask for all
  // three to refer to template 2.
  virtual IPtr<IResultat> ModifierLettreTypeTableau(const TCardinalDynArray& ATableauCourriersEnvoyes,
                                                    uint32_t ANumeroLettreType,
                                                    TypeOptionOperationTableau AOption) = 0;
  VT_METHODES(VT_METHODE(Creer, "ANomDuFichier", "AStream", "ANumeroRessource", "ANumeroEleve", "ADestinataire",
                         "ADate", "ACommentaire", "ANumeroLettreType", "ANumeroCree"),
              VT_METHODE(RecupererStreamFichier, "ANumeroCourrierEnvoye", "AStream"),
              VT_METHODE(RecupererFichiersObsoletesDuGenre, "AGenre", "AListeLettresObsoletes"),
              VT_METHODE(Supprimer, "ANumeroCourrierEnvoye", "AForcerSiParDefaut"),
              VT_METHODE(SupprimerTableau, "ATableauCourrierEnvoyes", "AOption"),
              VT_METHODE(ModifierLettreType, "ANumeroCourrierEnvoye", "ANumeroLettreType"),
              VT_METHODE(ModifierLettreTypeTableau, "ATableauCourriersEnvoyes", "ANumeroLettreType", "AOption"))
};
VT_ACCESSEURS_SERVICE(CourrierEnvoye)

}  // namespace vt
