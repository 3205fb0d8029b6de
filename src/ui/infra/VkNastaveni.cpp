// The two process-wide option objects of the own controls.
#include "ui/infra/VkNastaveni.h"

TVkBarvyNastaveni *VkBarvyNastaveni = nullptr;
TVkOvladaniNastaveni *VkOvladaniNastaveni = nullptr;
