/*
 * Generates the code of the association container once for each key and value pair that the header
 * declares extern. Each instantiation here must match an extern declaration there; a pair declared
 * but not instantiated would leave its users with unresolved symbols at link time.
 */
#include "foundation/values/Association.h"

namespace vt {

template class _TEMPLATE_ASSOC<TGUID, IPtr<IInterface>>;
VT_CLASSE_INSTANCIEE(_TEMPLATE_ASSOC<TGUID, IPtr<IInterface>>)
template class _TEMPLATE_ASSOC<std::string, IPtr<IInterface>>;
VT_CLASSE_INSTANCIEE(_TEMPLATE_ASSOC<std::string, IPtr<IInterface>>)
template class _TEMPLATE_ASSOC<uint32_t, std::string>;
VT_CLASSE_INSTANCIEE(_TEMPLATE_ASSOC<uint32_t, std::string>)
template class _TEMPLATE_ASSOC<std::string, uint32_t>;
VT_CLASSE_INSTANCIEE(_TEMPLATE_ASSOC<std::string, uint32_t>)
template class _TEMPLATE_ASSOC<std::string, TObject*>;
VT_CLASSE_INSTANCIEE(_TEMPLATE_ASSOC<std::string, TObject*>)
template class _TEMPLATE_ASSOC<TGUID, uint32_t>;
VT_CLASSE_INSTANCIEE(_TEMPLATE_ASSOC<TGUID, uint32_t>)
template class _TEMPLATE_ASSOC<TGUID, TObject*>;
VT_CLASSE_INSTANCIEE(_TEMPLATE_ASSOC<TGUID, TObject*>)
template class _TEMPLATE_ASSOC<uint32_t, uint32_t>;
// Serves both the single and the multi association of cardinals, because key uniqueness is a
// constructor argument and not part of the type.
VT_CLASSE_INSTANCIEE(_TEMPLATE_ASSOC<uint32_t, uint32_t>)
template class _TEMPLATE_ASSOC<TClass, TClass>;
VT_CLASSE_INSTANCIEE(_TEMPLATE_ASSOC<TClass, TClass>)
template class _TEMPLATE_ASSOC<TObject*, TClass>;
VT_CLASSE_INSTANCIEE(_TEMPLATE_ASSOC<TObject*, TClass>)
template class _TEMPLATE_ASSOC<uint32_t, TypeDomaineHebdomadaire>;
// Week domains also need a natural order, since the container compares values to recognise its
// default.
VT_CLASSE_INSTANCIEE(_TEMPLATE_ASSOC<uint32_t, TypeDomaineHebdomadaire>)
template class _TEMPLATE_ASSOC<uint32_t, TObject*>;
VT_CLASSE_INSTANCIEE(_TEMPLATE_ASSOC<uint32_t, TObject*>)
template class _TEMPLATE_ASSOC<TClass, TObject*>;
VT_CLASSE_INSTANCIEE(_TEMPLATE_ASSOC<TClass, TObject*>)

}  // namespace vt
