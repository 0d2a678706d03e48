; Routines that other scripts call.

; Turns the card to targetViewpoint. It takes two seconds, then fades and hides itself.
# TurnCard
@hidePrinter
@showUI ViewpointCardUI
@set viewpointCardUIStatus = 2
@sound card
@wait 2.3
@set viewpoint = targetViewpoint
@return

; Nobody feels like small talk while Zadadu is gone.
# UpdateAreas
@if G_chapter_3 >= 1 and G_chapter_3 < 4
  @set G_area_disabled = "true"
@else
  @set G_area_disabled = "false"
@end
@return

; EndArea and EndLostData leave the background and the music as they find them.
# BackToHub
@scene office
@music daytime
@return
