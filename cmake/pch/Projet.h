// The project's own headers that most test units include (seven in ten or
// more: the object model, text, values and serialisation, and the record
// store's bases), precompiled with the test headers. A sanitized test unit
// spent about a tenth of its time parsing them again; a larger header costs
// every unit more to load, so headers fewer units read stay out. Precompiled
// here, a header's own warnings no longer show in the test units (the
// libraries that include it still show them). A unit still includes what it
// uses: with -DVT_PCH=OFF nothing comes from here.
#pragma once
#include <foundation/text/Textes.h>
#include <foundation/object/Classe.h>
#include <foundation/object/Exceptions.h>
#include <foundation/object/ListeObjets.h>
#include <foundation/object/ObjetInterfacable.h>
#include <foundation/object/Guid.h>
#include <foundation/object/Interface.h>
#include <foundation/text/Utilitaires.h>
#include <foundation/serialisation/Formateur.h>
#include <foundation/object/SectionCritiqueGlobale.h>
#include <foundation/object/Ensemble.h>
#include <foundation/object/MetaInfo.h>
#include <foundation/serialisation/Flux.h>
#include <foundation/values/TableauxDynamiques.h>
#include <foundation/text/Collation.h>
#include <foundation/text/Format.h>
#include <foundation/values/Methodes.h>
#include <foundation/text/ChaineUnicode.h>
#include <foundation/services/Trace.h>
#include <foundation/services/ObjetTemporaire.h>
#include <foundation/serialisation/ObjetSerialisable.h>
#include <foundation/calendar/TypeDomaine.h>
#include <foundation/values/NomGabarit.h>
#include <foundation/values/Parametres.h>
#include <foundation/values/LiensMetaInfo.h>
#include <foundation/serialisation/Serializable.h>
#include <foundation/services/Resultat.h>
#include <foundation/serialisation/FormateurBinaire.h>
#include <foundation/values/Ordres.h>
#include <foundation/text/Cp1252.h>
#include <foundation/object/ChaineCourte.h>
#include <foundation/values/Liste.h>
#include <foundation/values/Association.h>
#include <foundation/services/ObjetEvent.h>
#include <foundation/calendar/Dates.h>
#include <foundation/values/Tableaux.h>
#include <foundation/services/ExceptionsNet.h>
#include <foundation/services/ChainageErreurs.h>
#include <foundation/services/ServiceQuarlo.h>
#include <foundation/services/StockageDonnees.h>
#include <database/model/Possede.h>
#include <foundation/services/Verification.h>
#include <foundation/text/MethodesMathematique.h>
#include <foundation/calendar/DomaineDates.h>
#include <foundation/calendar/Domaine.h>
#include <foundation/services/Version.h>
#include <foundation/text/ComparaisonsCles.h>
#include <database/formats/FichierReseau.h>
#include <database/xi/XiObj.h>
#include <database/xi/SuiteCles.h>
#include <database/xi/Xi.h>
#include <database/network/OrdreReseau.h>
#include <database/xi/SuiteNumeros.h>
#include <database/bases/SessionDeTravail.h>
#include <database/bases/NetBase.h>
#include <foundation/values/TableauDomaines.h>
#include <database/transactions/ResultatsBase.h>
#include <foundation/text/DictionnaireParametres.h>
#include <foundation/values/Mapping.h>
#include <database/stores/NetDonnee.h>
#include <database/bases/NetBaseApplication.h>
#include <database/stores/NetXi.h>
#include <database/formats/StructuresSQL.h>
#include <database/bases/NetFichier.h>
#include <database/transactions/CommandeModification.h>
#include <database/transactions/NetBaseTrans.h>
#include <database/bases/ParametresBase.h>
#include <database/transactions/NetXiTrans.h>
#include <database/formats/NetXiVT.h>
