#pragma once
// Declared once, with the other parameter sets of the base.
#include "services/contrats/ServiceVT_ParametresBase.h"
